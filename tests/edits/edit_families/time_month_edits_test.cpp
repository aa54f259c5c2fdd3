// The time, day and month-year edits: their steps, the clamps when the edit
// is left, and the running clock.
#include "core/private_messages.h"
#include "families_test_window.h"

namespace brinsolate::test {
namespace {

using TimeEdits = ShownFamilies;

// A key: a typed character, or a key press (Page Down, Page Up, F12).
struct StepKey {
    // A character to type, or zero when the key is to be pressed instead.
    char typed;
    // The virtual key to press; used only when typed is zero.
    WORD pressed;
};
constexpr StepKey kPlus{'+', 0}, kMinus{'-', 0}, kPageDown{0, VK_NEXT}, kPageUp{0, VK_PRIOR}, kF12{0, VK_F12};

// Types the character if there is one, else presses the key, so one case table can mix both kinds.
void Press(CONTROL& edit, StepKey key) {
    if (key.typed) TypeChar(edit, key.typed);
    else PressDown(edit, key.pressed);
}

// Plus and minus step one minute, carrying into the hour and wrapping at midnight both ways;
// seconds are carried along unchanged. Page Up goes back an hour (00:30:00 to 23:30:00) and Page
// Down forward (23:30:00 to 00:30:00). F12 sets 10:20:30, the time the clock edit starts with, or
// 10:20 in the edit without seconds.
TEST_F(TimeEdits, StepsByMinuteAndHour) {
    const struct {
        _SLETIME24* edit;
        const char* start;
        StepKey key;
        const char* stepped;
    } cases[] = {
        {window.time, "10:59:30", kPlus, "11:00:30"},   {window.time, "23:59:00", kPlus, "00:00:00"},
        {window.time, "00:00:15", kMinus, "23:59:15"},  {window.time, "10:00:00", kMinus, "09:59:00"},
        {window.time, "00:30:00", kPageUp, "23:30:00"}, {window.time, "23:30:00", kPageDown, "00:30:00"},
        {window.time, "01:02:03", kF12, "10:20:30"},    {window.time1, "12:59", kPlus, "13:00"},
        {window.time1, "00:00", kMinus, "23:59"},       {window.time1, "01:02", kF12, "10:20"},
    };
    for (const auto& c : cases) {
        c.edit->VALUE(Value(c.start));
        Press(*c.edit, c.key);
        EXPECT_EQ(c.edit->VALUE(), Value(c.stepped)) << c.start;
    }
}

// The letter is refused with exactly one recorded beep and leaves the value as it was. The dot is
// taken silently, so the beep count stays at one.
TEST_F(TimeEdits, ALetterBeepsAndADotGoesOn) {
    window.time->VALUE(Value("10:00:00"));
    TypeChar(*window.time, 'a');
    EXPECT_EQ(seam.beeps, std::vector<uint32_t>{0xFFFFFFFF});
    EXPECT_EQ(window.time->VALUE(), Value("10:00:00"));
    TypeChar(*window.time, '.');
    EXPECT_EQ(seam.beeps.size(), 1u);
}

// In a read-only edit none of the five step keys changes the value.
TEST_F(TimeEdits, AReadOnlyEditIgnoresTheSteps) {
    window.time->VALUE(Value("10:00:00"));
    window.time->READONLY(true);
    for (StepKey key : {kPlus, kMinus, kPageDown, kPageUp, kF12}) Press(*window.time, key);
    EXPECT_EQ(window.time->VALUE(), Value("10:00:00"));
}

// Assigned values over range carry rather than clamp: 25 hours becomes 01, 75 minutes becomes one
// hour and 15 minutes, and 24:00 becomes 00:00.
TEST_F(TimeEdits, AssignedTimesWrapRoundTheDay) {
    const struct {
        _SLETIME24* edit;
        const char *assigned, *held;
    } cases[] = {
        {window.time, "25:30:00", "01:30:00"}, {window.time, "10:75:00", "11:15:00"}, {window.time1, "25:30", "01:30"},
        {window.time1, "24:00", "00:00"},      {window.time1, "09:75", "10:15"},
    };
    for (const auto& c : cases) {
        c.edit->VALUE(Value(c.assigned));
        EXPECT_EQ(c.edit->VALUE(), Value(c.held)) << c.assigned;
    }
}

// The text is written straight into the window, bypassing VALUE, so only the loss of focus
// corrects it. Over-range hour, minute and second become 23, 59 and 59. A blank digit place
// becomes 0, so "5 " turns into 50 and " 7" into 07.
TEST_F(TimeEdits, LeavingTheEditClampsWhatWasTyped) {
    const struct {
        const char *shown, *held;
    } cases[] = {{"29:75:99", "23:59:59"}, {"10:5 :00", "10:50:00"}, {" 7:30:00", "07:30:00"}};
    for (const auto& c : cases) {
        FocusOn(*window.time);
        ::SetWindowTextA(window.time->HANDLE(), c.shown);
        FocusOn(*window.plain);
        EXPECT_EQ(window.time->VALUE(), Value(c.held)) << c.shown;
    }
}

// The clock starts read-only and without a tab stop. A WM_TIMER carrying the clock's id rereads
// the services' time, here 11:20:05 after the hour and second change.
TEST_F(TimeEdits, TheClockShowsTheTimeAndFollowsIt) {
    EXPECT_EQ(window.clock->VALUE(), Value("10:20:30"));
    EXPECT_TRUE(window.clock->READONLY());
    EXPECT_FALSE(window.clock->HASSTYLE(WS_TABSTOP));
    seam.now.hour = 11;
    seam.now.second = 5;
    ::SendMessageA(window.clock->HANDLE(), WM_TIMER, msg::kTimerClock, 0);
    EXPECT_EQ(window.clock->VALUE(), Value("11:20:05"));
}

using DayMonthEdits = ShownFamilies;

// On leaving, a day the month does not have becomes 0: 30 in 202402 gives 0, while 29 is kept in
// leap 2024 but not in 2023. With no year-month, any day becomes 0.
TEST_F(DayMonthEdits, LeavingTheDayKeepsOnlyADayOfItsMonth) {
    const struct {
        const char* yearMonth;
        int typed, held;
    } cases[] = {{"202402", 30, 0}, {"202402", 29, 29}, {"202302", 29, 0}, {"", 5, 0}};
    for (const auto& c : cases) {
        window.day->YEARMONTH = c.yearMonth;
        window.day->VALUE(Value(c.typed));
        FocusOn(*window.day);
        FocusOn(*window.plain);
        EXPECT_EQ(window.day->VALUE(), Value(c.held)) << c.yearMonth << " " << c.typed;
    }
}

// The value starts as "000000". Plus and minus step a month with carrying across the year, and
// minus at 190001 stays put. Page Down adds a year, clamped to 999912; Page Up subtracts one,
// clamped to 190001. From 000000, plus gives 000001 but Page Up gives 190001. With FORMATMMYYYY
// the month comes first and the steps are the same.
TEST_F(DayMonthEdits, MonthYearStepsInEitherForm) {
    EXPECT_EQ(window.monthYear->VALUE(), Value("000000"));
    const struct {
        bool monthFirst;
        const char* start;
        StepKey key;
        const char* stepped;
    } cases[] = {
        {false, "202412", kPlus, "202501"},     {false, "202501", kMinus, "202412"},
        {false, "202403", kPageDown, "202503"}, {false, "999905", kPageDown, "999912"},
        {false, "190005", kPageUp, "190001"},   {false, "190001", kMinus, "190001"},
        {false, "000000", kPlus, "000001"},     {false, "000000", kPageUp, "190001"},
        {true, "122024", kPlus, "012025"},      {true, "012025", kMinus, "122024"},
    };
    for (const auto& c : cases) {
        window.monthYear->FORMATMMYYYY = c.monthFirst;
        window.monthYear->VALUE(Value(c.start));
        Press(*window.monthYear, c.key);
        EXPECT_EQ(window.monthYear->VALUE(), Value(c.stepped)) << c.start;
    }
}

// Months 13 and 00 are not real, so leaving empties the value to "000000". A real month such as 05
// is kept.
TEST_F(DayMonthEdits, LeavingWithNoRealMonthEmptiesTheMonthYear) {
    for (const char* shown : {"202413", "202400"}) {
        window.monthYear->VALUE(Value(shown));
        FocusOn(*window.monthYear);
        FocusOn(*window.plain);
        EXPECT_EQ(window.monthYear->VALUE(), Value("000000")) << shown;
    }
    window.monthYear->VALUE(Value("202405"));
    FocusOn(*window.monthYear);
    FocusOn(*window.plain);
    EXPECT_EQ(window.monthYear->VALUE(), Value("202405"));
}

// The tooltip names the month in the current language. Setting "000000" leaves the previous
// tooltip text in place.
TEST_F(DayMonthEdits, TheToolTipNamesTheMonth) {
    window.monthYear->VALUE(Value("202403"));
    EXPECT_EQ(window.monthYear->TOOLTIPTEXT(), "March 2024");
    {
        LanguageScope indonesian(1);
        window.monthYear->VALUE(Value("202403"));
        EXPECT_EQ(window.monthYear->TOOLTIPTEXT(), "Maret 2024");
    }
    window.monthYear->VALUE(Value("000000"));
    EXPECT_EQ(window.monthYear->TOOLTIPTEXT(), "Maret 2024");
}

}  // namespace
}  // namespace brinsolate::test
