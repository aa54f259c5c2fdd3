// The stepping keys of a date edit: days, months, the floor of 1 January 1900.
#include <gtest/gtest.h>

#include "edits/single_line/date_steps.h"

namespace brinsolate {
namespace {

// Builds a date from year, month and day so each case reads as a calendar date.
Date D(int y, int m, int d) { return Date::FromYMD(y, m, d); }

// Every step stays at or above 1 January 1900 and at or below 31 December 9999; an empty Date()
// steps to the floor in either direction.
TEST(DateSteps, DaysAndMonthsStayAboveTheFloor) {
    // The key name only labels a failing case.
    struct Case { Date (*step)(Date); const char* key; Date from; Date to; };
    // A month step keeps the day where the target month has it and takes that month's last day
    // otherwise; a month back from 1900-1-20 would fall below the floor, so it lands on 1 January
    // 1900.
    const Case cases[] = {
        {NextDay, "+", Date(), D(1900, 1, 1)},
        {NextDay, "+", D(1899, 12, 31), D(1900, 1, 1)},
        {NextDay, "+", D(2023, 12, 31), D(2024, 1, 1)},
        {NextDay, "+", D(9999, 12, 31), D(9999, 12, 31)},
        {PreviousDay, "-", D(1900, 1, 1), D(1900, 1, 1)},
        {PreviousDay, "-", D(1900, 1, 2), D(1900, 1, 1)},
        {PreviousDay, "-", Date(), D(1900, 1, 1)},
        {PreviousDay, "-", D(2024, 3, 1), D(2024, 2, 29)},
        {NextMonth, "PgDn", D(2024, 1, 31), D(2024, 2, 29)},
        {NextMonth, "PgDn", D(2023, 1, 31), D(2023, 2, 28)},
        {NextMonth, "PgDn", D(2023, 2, 28), D(2023, 3, 31)},  // last day to last day
        {NextMonth, "PgDn", D(2023, 12, 31), D(2024, 1, 31)},
        {NextMonth, "PgDn", D(2024, 1, 30), D(2024, 2, 29)},  // a day February lacks: its last
        {NextMonth, "PgDn", D(2024, 1, 15), D(2024, 2, 15)},
        {NextMonth, "PgDn", Date(), D(1900, 1, 1)},
        {NextMonth, "PgDn", D(9999, 12, 5), D(9999, 12, 5)},
        {PreviousMonth, "PgUp", D(2024, 3, 31), D(2024, 2, 29)},
        {PreviousMonth, "PgUp", D(2024, 3, 30), D(2024, 2, 29)},
        {PreviousMonth, "PgUp", D(2024, 1, 15), D(2023, 12, 15)},
        {PreviousMonth, "PgUp", D(1900, 1, 20), D(1900, 1, 1)},
        {PreviousMonth, "PgUp", D(1900, 2, 10), D(1900, 1, 10)},
        {PreviousMonth, "PgUp", D(1900, 1, 1), D(1900, 1, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.step(c.from), c.to) << c.key << " from " << c.from.Year() << "-" << c.from.Month() << "-"
                                        << c.from.Day();
}

}  // namespace
}  // namespace brinsolate
