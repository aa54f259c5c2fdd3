/*
 * Checks the Date value type. FromYMD accepts only real calendar days in years 1 to 9999 and
 * otherwise gives an empty date. Weekdays are numbered from Sunday as 1. Moving past either end of
 * the range with AddDays gives an empty date. An empty date reports zero for all its parts and
 * sorts before the first real day.
 */
#include <gtest/gtest.h>

#include "platform/runtime/date.h"

namespace brinsolate {
namespace {

TEST(Date, OnlyRealDaysExist) {
    struct Case {
        int year, month, day;
        bool exists;
    };
    // 1900 is not a leap year because it is a century not divisible by 400, and 2000 is. Years 0
    // and 10000 fall outside the range.
    const Case cases[] = {
        {2024, 2, 29, true},  {2023, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},  {2024, 2, 30, false},
        {2024, 12, 31, true}, {2024, 13, 1, false}, {2024, 0, 1, false},  {2024, 4, 31, false}, {1, 1, 1, true},
        {9999, 12, 31, true}, {0, 12, 31, false},   {10000, 1, 1, false},
    };
    for (const Case& c : cases) {
        const Date date = Date::FromYMD(c.year, c.month, c.day);
        EXPECT_EQ(!date.IsEmpty(), c.exists) << c.year << "-" << c.month << "-" << c.day;
        if (c.exists) {
            EXPECT_EQ(date.Year(), c.year);
            EXPECT_EQ(date.Month(), c.month);
            EXPECT_EQ(date.Day(), c.day);
        }
    }
}

TEST(Date, DayOfWeekCountsFromSunday) {
    // With Sunday as 1, Thursday is 5 and Monday is 2.
    EXPECT_EQ(Date::FromYMD(2024, 4, 4).DayOfWeek(), 5);  // a Thursday
    EXPECT_EQ(Date::FromYMD(2024, 4, 7).DayOfWeek(), 1);  // a Sunday
    EXPECT_EQ(Date::FromYMD(1970, 1, 1).DayOfWeek(), 5);
    EXPECT_EQ(Date::FromYMD(1, 1, 1).DayOfWeek(), 2);  // a Monday
}

TEST(Date, EmptyDateHasNoParts) {
    const Date empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.Year() + empty.Month() + empty.Day() + empty.DayOfWeek(), 0);
    EXPECT_TRUE(empty.AddDays(1).IsEmpty());
    EXPECT_LT(empty, Date::FromYMD(1, 1, 1));
}

TEST(Date, AddDaysCrossesMonthsAndStaysInRange) {
    EXPECT_EQ(Date::FromYMD(2024, 2, 28).AddDays(1), Date::FromYMD(2024, 2, 29));
    EXPECT_EQ(Date::FromYMD(2024, 12, 31).AddDays(1), Date::FromYMD(2025, 1, 1));
    // Going back 366 days lands on the first of January because 2024 is a leap year.
    EXPECT_EQ(Date::FromYMD(2025, 1, 1).AddDays(-366), Date::FromYMD(2024, 1, 1));
    // Fifty-four years of 365 days plus 13 leap days gives 19723. Adding 91 days for January to
    // March 2024 and 3 more gives 19817.
    EXPECT_EQ(Date::FromYMD(2024, 4, 4).DaysSince(Date::FromYMD(1970, 1, 1)), 19817);
    EXPECT_TRUE(Date::FromYMD(9999, 12, 31).AddDays(1).IsEmpty());
    EXPECT_TRUE(Date::FromYMD(1, 1, 1).AddDays(-1).IsEmpty());
}

}  // namespace
}  // namespace brinsolate
