/*
 * Covers the date helpers: building dates from texts and numbers, reading their parts, month ends,
 * month and day names, the numbered date layouts and conversions between minutes and times of day.
 * The empty Date stands for "no date" throughout, and invalid input gives either an empty date or
 * the text "###". LanguageScope fixes the user-interface language for one test and restores the
 * earlier one when it goes out of scope, so helpers that fall back to that language give the same
 * names on any machine. Invalid months and years are checked through the messages collected by
 * RecordedSystemErrors.
 */
#include <gtest/gtest.h>

#include "core/helpers/date_names.h"
#include "core/helpers/date_parts.h"
#include "core/helpers/date_texts.h"
#include "language_scope.h"
#include "recorded_system_errors.h"

namespace brinsolate {
namespace {

// Shared by several tests; being a Thursday fixes the expected day number and the day names in the
// layouts.
const Date kApril4 = Date::FromYMD(2024, 4, 4);  // a Thursday

TEST(DateParts, BuildFromTextsAndNumbers) {
    // VOSTOD reads exactly eight digits as year, month and day.
    EXPECT_EQ(VOSTOD("20240404"), kApril4);
    EXPECT_EQ(VOSTOD("20240229"), Date::FromYMD(2024, 2, 29));
    EXPECT_EQ(VONTOD(2024, 12, 31), Date::FromYMD(2024, 12, 31));
    // A day that does not exist (29 February 2023, month 13), a text of the wrong length, one with
    // separators or an empty one each give the empty date, with no error.
    for (const char* text : {"20230229", "20241301", "2024044", "2024-4-4", ""}) {
        EXPECT_TRUE(VOSTOD(text).IsEmpty()) << text;
    }
    EXPECT_TRUE(VONTOD(2024, 2, 30).IsEmpty());
    EXPECT_TRUE(VONTOD(0, 1, 1).IsEmpty());
}

TEST(DateParts, PartsOfADateAndOfTheEmptyDate) {
    EXPECT_EQ(TCYEAR(kApril4), 2024);
    EXPECT_EQ(TCMONTH(kApril4), 4);
    EXPECT_EQ(TCDAY(kApril4), 4);
    // Days are counted from Sunday as 1, so Thursday is 5.
    EXPECT_EQ(TCDOW(kApril4), 5);
    // Every part of the empty date is 0, so the sum checks all four parts in one comparison.
    EXPECT_EQ(TCYEAR(Date()) + TCMONTH(Date()) + TCDAY(Date()) + TCDOW(Date()), 0);
}

// Gregorian leap years: divisible by 4, except centuries not divisible by 400, so 2000 has 29 days
// in February while 1900 and 2100 have 28.
TEST(MonthEnd, CountsDaysWithTheGregorianLeapYears) {
    const struct {
        int month, year, days;
    } cases[] = {
        {2, 2024, 29}, {2, 2023, 28}, {2, 2000, 29},  {2, 1900, 28},
        {2, 2100, 28}, {4, 2024, 30}, {12, 2024, 31}, {1, 1, 31},
    };
    // With the empty date, the month and year arguments decide the count.
    for (const auto& c : cases) EXPECT_EQ(EOM(Date(), c.month, c.year), c.days) << c.month << "/" << c.year;
    EXPECT_EQ(EOM(Date::FromYMD(2024, 1, 31), 7, 1999), 31) << "a date wins over the month and year";
    EXPECT_EQ(EOMDATE(4, 2024), Date::FromYMD(2024, 4, 30));
    EXPECT_EQ(EOMDATE(2, 1900), Date::FromYMD(1900, 2, 28));
}

// A month outside 1 to 12 or year 10000 raises a message and gives 0 or the empty date; each of
// the three calls adds exactly one message.
TEST(MonthEnd, InvalidMonthOrYearIsAFatalError) {
    testing::RecordedSystemErrors errors;
    EXPECT_EQ(EOM(Date(), 13, 2024), 0);
    EXPECT_EQ(EOM(Date(), 1, 10000), 0);
    EXPECT_TRUE(EOMDATE(0, 2024).IsEmpty());
    ASSERT_EQ(errors.messages.size(), 3u);
    EXPECT_EQ(errors.messages[0], "EoM: Invalid argument passed, result: Month == 13 Year == 2024");
    EXPECT_EQ(errors.messages[1], "EoM: Invalid argument passed, result: Month == 1 Year == 10000");
}

TEST(DateNames, MonthAndDayNamesByLanguage) {
    // The last argument picks the language: 1 gives the names seen here as "Mei" and "Agt", and 0
    // falls back to the user-interface language set by this scope, giving "Aug".
    testing::LanguageScope english(2);
    EXPECT_EQ(MONTHTEXT(5, false, 1), "Mei");
    EXPECT_EQ(MONTHTEXT(11, true, 1), "Nopember");
    EXPECT_EQ(MONTHTEXT(8, false, 1), "Agt");
    EXPECT_EQ(MONTHTEXT(8, false, 0), "Aug");
    // A month outside 1 to 12 or an unknown language gives "###", as does the empty date.
    EXPECT_EQ(MONTHTEXT(13, true, 2), "###");
    EXPECT_EQ(MONTHTEXT(5, true, 3), "###");
    EXPECT_EQ(MONTHTEXTEX(Date(), true, 2), "###");
    // The second flag chooses the numbering: set, 1 is Monday and 7 Sunday; clear, the week starts
    // on Sunday so 7 is Saturday. The first flag chooses full names over short ones such as "Kam".
    EXPECT_EQ(DAYTEXT(1, true, true, 2), "Monday");
    EXPECT_EQ(DAYTEXT(7, true, true, 2), "Sunday");
    EXPECT_EQ(DAYTEXT(7, true, false, 2), "Saturday");
    EXPECT_EQ(DAYTEXT(0, false, false, 1), "###");
    EXPECT_EQ(DAYTEXT(0, false, true, 1), "###");
    EXPECT_EQ(DAYTEXTEX(kApril4, false, 1), "Kam");
    EXPECT_EQ(DAYTEXTEX(Date(), true, 2), "###");

    // MONTHLIST gives a Value holding a twelve-name array; for an unknown language it gives nil
    // rather than an empty array.
    const Value months = MONTHLIST(true, 1);
    ASSERT_TRUE(months.IsArray());
    ASSERT_EQ(months.AsArray().Size(), 12u);
    EXPECT_EQ(months.AsArray()[11].AsString(), "Desember");
    EXPECT_EQ(DAYLIST(false, 2).AsArray()[0].AsString(), "Sun");
    EXPECT_TRUE(MONTHLIST(true, 3).IsNil());
    EXPECT_TRUE(DAYLIST(true, 0).IsArray()) << "0 is the user-interface language";
}

TEST(DateNames, WeekAndMonthListsArePairs) {
    testing::LanguageScope indonesian(1);
    // Each entry is a pair of name and day number; with Monday first, "Minggu" is the seventh
    // entry with number 7, and without it "Minggu" comes first.
    const Array mondayFirst = RETDOW(true);
    ASSERT_EQ(mondayFirst.Size(), 7u);
    EXPECT_EQ(mondayFirst[0].AsArray()[0].AsString(), "Senin");
    EXPECT_EQ(mondayFirst[6].AsArray()[0].AsString(), "Minggu");
    EXPECT_EQ(mondayFirst[6].AsArray()[1].AsLong(), 7);
    EXPECT_EQ(RETDOW(false)[0].AsArray()[0].AsString(), "Minggu");

    // Pairs of month name and month number; with no argument the current language is used,
    // Value(2) picks another, and an unknown language gives an empty array.
    const Array months = RET_LBMONTH();
    ASSERT_EQ(months.Size(), 12u);
    EXPECT_EQ(months[10].AsArray()[0].AsString(), "Nopember");
    EXPECT_EQ(months[10].AsArray()[1].AsLong(), 11);
    EXPECT_EQ(RET_LBMONTH(Value(2))[0].AsArray()[0].AsString(), "January");
    EXPECT_TRUE(RET_LBMONTH(Value(3)).IsEmpty());

    // Once the user-interface language itself is 0 there are no names to fall back to, so the list
    // is empty; the scopes restore in reverse order when the test ends.
    testing::LanguageScope none(0);
    EXPECT_TRUE(RETDOW(true).IsEmpty());
}

TEST(DateTexts, LayoutsOfOneDate) {
    // Layouts 1 to 37 are valid; the table samples them, and 0 and 38 just outside the range give
    // "###".
    testing::LanguageScope english(2);
    const struct {
        int layout;
        const char* text;
    } cases[] = {
        {1, "2024"},
        {2, "2404"},
        {3, "0424"},
        {4, "202404"},
        {5, "042024"},
        {6, "20240404"},
        {7, "04042024"},
        {8, "04 2024"},
        {9, "Apr 2024"},
        {10, "April 2024"},
        {11, "04 04 2024"},
        {12, "04 Apr 2024"},
        {13, "04 April 2024"},
        {14, "04 04 2024"},
        {15, "Apr 04 2024"},
        {16, "April 04 2024"},
        {17, "2024 04 04"},
        {18, "2024 Apr 04"},
        {19, "2024 April 04"},
        {20, "Thu, 04 04 2024"},
        {22, "Thu, 04 April 2024"},
        {28, "Thu, 2024 April 04"},
        {29, "Thursday, 04 04 2024"},
        {30, "Thursday, 04 Apr 2024"},
        {31, "Thursday, 04 April 2024"},
        {37, "Thursday, 2024 April 04"},
        {0, "###"},
        {38, "###"},
    };
    for (const auto& c : cases) EXPECT_EQ(RETDATESTRING(kApril4, c.layout), c.text) << "layout " << c.layout;
    // The empty date gives "###" for every layout, valid or not.
    for (int layout = 0; layout <= 38; ++layout) EXPECT_EQ(RETDATESTRING(Date(), layout), "###") << layout;
}

TEST(DateTexts, SeparatorsAndLanguageOfTheFullForm) {
    // The separators apply by position, not by part: the first goes between the first two parts
    // and the second before the last, so year-first layout 17 gives "2024-04/04". The third
    // separator follows the day name.
    EXPECT_EQ(RETDATESTRING3(kApril4, 11, "/", "-", "", 2), "04/04-2024");
    EXPECT_EQ(RETDATESTRING3(kApril4, 17, "/", "-", "", 2), "2024-04/04");
    EXPECT_EQ(RETDATESTRING3(kApril4, 31, " ", " ", ", ", 1), "Kamis, 04 April 2024");
    // Year 5 is padded to four digits, and the names come from language 1 whatever the
    // user-interface language is.
    EXPECT_EQ(RETDATESTRING3(Date::FromYMD(5, 8, 1), 24, " ", " ", ", ", 1), "Sen, Agt 01 0005");
}

TEST(DateTexts, MonthYearBySymbol) {
    testing::LanguageScope english(2);
    // When the date is empty the month and year arguments are used; the YYMM case shows that a
    // given date's month and year win over 8 and 1999. An unknown symbol gives "###".
    EXPECT_EQ(RETMONTHYEAR("MMMYYYY"_sym, Date(), 8, 2024), "Aug 2024");
    EXPECT_EQ(RETMONTHYEAR("MMMMYYYY"_sym, Date(), 8, 2024), "August 2024");
    EXPECT_EQ(RETMONTHYEAR("YYMM"_sym, kApril4, 8, 1999), "2404");
    EXPECT_EQ(RETMONTHYEAR("YYYYMM"_sym, Date(), 8, 2024), "202408");
    EXPECT_EQ(RETMONTHYEAR("MMYYYY"_sym, Date(), 8, 2024), "082024");
    EXPECT_EQ(RETMONTHYEAR("YYYY"_sym, Date(), 8, 2024), "2024");
    EXPECT_EQ(RETMONTHYEAR("DDMM"_sym, Date(), 8, 2024), "###");
    testing::LanguageScope indonesian(1);
    EXPECT_EQ(RETMONTHYEAR("MMMYYYY"_sym, Date(), 8, 2024), "Agt 2024");
}

TEST(TimeTexts, MinutesAndTimesOfDay) {
    // Hours times 60 plus minutes: 8 × 60 + 30 = 510.
    EXPECT_EQ(TIME2MINUTES("08:30"), 510);
    EXPECT_EQ(TIME2MINUTES("00:00"), 0);
    // Counts wrap around the day: 1500 − 1440 = 60 shows "01:00" and −30 shows "23:30"; with the
    // flag set, a negative count shows "00:00" instead of wrapping back past midnight.
    const struct {
        int minutes;
        bool zeroText;
        const char* time;
    } cases[] = {
        {1500, false, "01:00"}, {59, false, "00:59"}, {0, false, "00:00"},   {1440, false, "00:00"},
        {0, true, "00:00"},     {-30, true, "00:00"}, {-30, false, "23:30"}, {1439, true, "23:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(MINUTES2TIME(c.minutes, c.zeroText), c.time) << c.minutes;
    // Times beyond the usual ranges are carried through minutes: "07:75" is 7 × 60 + 75 = 495,
    // shown "08:15"; "25:30" is 1530, which wraps to 90, "01:30".
    for (const auto& [typed, shown] :
         {std::pair{"25:30", "01:30"}, {"24:00", "00:00"}, {"07:75", "08:15"}, {"12:05", "12:05"}}) {
        EXPECT_EQ(MINUTES2TIME(TIME2MINUTES(typed), true), shown) << typed;
    }
}

}  // namespace
}  // namespace brinsolate
