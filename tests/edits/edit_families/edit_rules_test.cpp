// The portable rules of the edit families: the choice window's placement,
// the time and month-year steps and clamps, and the picture's template.
#include <gtest/gtest.h>

#include "edits/combo_edit/choice_placement.h"
#include "edits/day_month_edits/month_year_text.h"
#include "edits/plain_edits/picture_template.h"
#include "edits/time_edits/time_text.h"

namespace brinsolate {
namespace {

// The work area is 1000×700 and the choice is 200 high, 300 wide unless a case says otherwise.
// Without room below (620+200 > 700), the choice goes above at 600−200 = 400. It goes above only
// when the control's top exceeds the choice's height, so tops of 150 and 200 stay below at 600. A
// left edge at 600, which is 60 % of 1000, aligns right edges: 700−300 = 400. A 600-wide choice at
// 500 would end at 1100, so it is pushed back to 1000−600 = 400. The pick dialog aligns right
// edges (350−300 = 50, 300−300 = 0) unless x would go negative (200−300), and then it takes the
// left edge, 10.
TEST(ChoicePlacement, OpensBelowAboveAndAlignsByTheRuleOfItsKind) {
    const ScreenRect work{0, 0, 1000, 700};
    struct Case {
        const char* what;
        ScreenRect control;
        ChoiceAlign align;
        long x, y;
        long width = 300;
    };
    const Case cases[] = {
        {"room below", {100, 100, 200, 120}, ChoiceAlign::ComboChoice, 100, 120},
        {"no room below: above", {100, 600, 200, 620}, ChoiceAlign::ComboChoice, 100, 400},
        {"no room either way, top not above the height: below",
         {100, 150, 200, 600},
         ChoiceAlign::ComboChoice,
         100,
         600},
        {"top equal to the height: below", {100, 200, 200, 600}, ChoiceAlign::ComboChoice, 100, 600},
        {"left at 60 % of the work area: right edges", {600, 100, 700, 120}, ChoiceAlign::ComboChoice, 400, 120},
        {"left just before 60 %: left edges", {599, 100, 700, 120}, ChoiceAlign::ComboChoice, 599, 120},
        {"running past the right edge: pushed back", {500, 100, 550, 120}, ChoiceAlign::ComboChoice, 400, 120, 600},
        {"pick dialog: right edges when x stays >= 0", {100, 100, 350, 120}, ChoiceAlign::PickDialog, 50, 120},
        {"pick dialog: right edges at x 0", {100, 100, 300, 120}, ChoiceAlign::PickDialog, 0, 120},
        {"pick dialog: left edges when x would be negative", {10, 100, 200, 120}, ChoiceAlign::PickDialog, 10, 120},
    };
    for (const auto& c : cases) {
        const ScreenPoint place = ChoiceWindowPlace(c.control, work, c.width, 200, c.align);
        EXPECT_EQ(place.x, c.x) << c.what;
        EXPECT_EQ(place.y, c.y) << c.what;
    }
}

// A minute step carries into the hour and wraps at midnight in both directions. An hour step wraps
// the same way, and the seconds pass through untouched.
TEST(TimeText, StepsCarryAndWrap) {
    struct Case {
        const char* text;
        TimeStep step;
        const char* stepped;
    };
    const Case cases[] = {
        {"10:59:30", TimeStep::MinuteOn, "11:00:30"},   {"23:59:00", TimeStep::MinuteOn, "00:00:00"},
        {"00:00:15", TimeStep::MinuteBack, "23:59:15"}, {"10:00:00", TimeStep::MinuteBack, "09:59:00"},
        {"00:30:00", TimeStep::HourBack, "23:30:00"},   {"23:30:00", TimeStep::HourOn, "00:30:00"},
        {"12:05", TimeStep::MinuteOn, "12:06:05"},  // hh:mm: the last two characters stand as seconds
    };
    for (const auto& c : cases) EXPECT_EQ(SteppedTime(c.text, c.step), c.stepped) << c.text;
}

// Leaving clamps each field to its maximum: 29 → 23, 75 → 59, 99 → 59. A digit followed by a blank
// counts as tens ("5 " → 50, "4 " → 40), a blank followed by a digit counts as units (" 7" → 07),
// and an all-blank time becomes midnight.
TEST(TimeText, LeavingClampsAndLoneDigitsCountAsTens) {
    EXPECT_EQ(ClampedTime("29:75:99"), "23:59:59");
    EXPECT_EQ(ClampedTime("10:5 :00"), "10:50:00");
    EXPECT_EQ(ClampedTime(" 7:30:4 "), "07:30:40");
    EXPECT_EQ(ClampedTime("  :  :  "), "00:00:00");
}

// Overflow carries upward and the hours wrap at 24. For "99:99:99": 99 s = 1 min 39 s, 99+1 min =
// 1 h 40 min, and 100 h mod 24 = 4, giving 04:40:39.
TEST(TimeText, HoursAboveTheDayWrapRoundIt) {
    EXPECT_EQ(TimeOfDay("25:30:00"), "01:30:00");
    EXPECT_EQ(TimeOfDay("24:00:00"), "00:00:00");
    EXPECT_EQ(TimeOfDay("10:75:90"), "11:16:30");
    EXPECT_EQ(TimeOfDay("99:99:99"), "04:40:39");
}

// Values are yyyymm numbers kept between 190001 and 999912. A year step past a bound lands on that
// bound (999905 → 999912, 190005 → 190001), and a month step at a bound stays put. Zero steps
// forward to 1 and back to 190001.
TEST(MonthYearText, StepsStayWithinTheBounds) {
    struct Case {
        long n;
        MonthYearStep step;
        long stepped;
    };
    const Case cases[] = {
        {202412, MonthYearStep::MonthOn, 202501},  {202501, MonthYearStep::MonthBack, 202412},
        {202403, MonthYearStep::YearOn, 202503},   {999905, MonthYearStep::YearOn, 999912},
        {190005, MonthYearStep::YearBack, 190001}, {190001, MonthYearStep::MonthBack, 190001},
        {999912, MonthYearStep::MonthOn, 999912},  {0, MonthYearStep::MonthOn, 1},
        {0, MonthYearStep::YearBack, 190001},
    };
    for (const auto& c : cases) EXPECT_EQ(SteppedMonthYear(c.n, c.step), c.stepped) << c.n;
}

// The flag means month first. "122024" is read as month 12 of 2024 and becomes 202412, and 202501
// is written back as "012025". Without the flag the number is written zero-padded to six digits.
TEST(MonthYearText, MonthFirstFormIsRearrangedBothWays) {
    EXPECT_EQ(MonthYearNumber("122024", true), 202412);
    EXPECT_EQ(MonthYearNumber("202412", false), 202412);
    EXPECT_EQ(MonthYearText(202501, true), "012025");
    EXPECT_EQ(MonthYearText(1, false), "000001");
}

// Every template character (the letters A N X L Y, 9, # and !) becomes a blank. Any other
// character, such as "/", "-" or "z", is kept where it stands.
TEST(PictureTemplate, TemplateCharactersBecomeBlanks) {
    EXPECT_EQ(NOTTEMPLATEPICT("99/99/9999"), "  /  /    ");
    EXPECT_EQ(NOTTEMPLATEPICT("ANX9#LY!-z"), "        -z");
    EXPECT_EQ(NOTTEMPLATEPICT(""), "");
}

}  // namespace
}  // namespace brinsolate
