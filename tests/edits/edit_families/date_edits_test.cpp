// The date edits: the calendar picked with the real mouse, its range and
// starting date, read-only edits, the companions in both languages, the
// from/to pairs and the week edit.
#include <memory>

#include "core/private_messages.h"
#include "families_test_window.h"

namespace brinsolate::test {
namespace {

// Sends the edit the private open-choice message, then hands back whatever choice the edit now
// holds, cast to the picker type. The result is null when no choice opened or when the choice is
// not a picker.
WINLISTDATEPICKER* OpenPicker(_SLEDATEENTRY& edit) {
    ::SendMessageA(edit.HANDLE(), msg::kComboEditOpenChoice, 0, 0);
    return dynamic_cast<WINLISTDATEPICKER*>(edit.CHOICE());
}

// Tells the edit its choice has closed, so each pass of a loop starts with no choice open. It is
// sent even when the picker never opened.
void ClosePicker(_SLEDATEENTRY& edit) { ::SendMessageA(edit.HANDLE(), msg::kComboEditChoiceClosed, 0, 0); }

using DateEdits = ShownFamilies;

// A fresh date edit holds the empty Date value, with a picture of two digits for the day, two for
// the month and four for the year.
TEST_F(DateEdits, StartsEmptyWithTheDatePicture) {
    EXPECT_EQ(window.date->VALUE(), Value(Date()));
    EXPECT_EQ(window.date->PICTURE(), "99/99/9999");
}

// The value is set to 6 May first so the picker opens on May, and the month it shows then contains
// 20 May for ClickDay to find.
TEST_F(DateEdits, AClickOnADayOfTheCalendarSetsTheDate) {
    window.date->VALUE(Value(Date::FromYMD(2024, 5, 6)));
    WINLISTDATEPICKER* picker = OpenPicker(*window.date);
    ASSERT_TRUE(picker);
    // The click is real pointer input, so the test waits until the picker is the foreground window
    // before clicking.
    ASSERT_TRUE(SettleUntil([&] { return ::GetForegroundWindow() == picker->HANDLE(); }));
    EXPECT_EQ(picker->ODCTANGGAL->SELECTEDDATE(), Date::FromYMD(2024, 5, 6));
    ASSERT_TRUE(ClickDay(picker->ODCTANGGAL->HANDLE(), Date::FromYMD(2024, 5, 20)));
    ASSERT_TRUE(SettleUntil([&] { return !ChoiceOpen(*window.date); }));
    // Once the choice closes, three things must hold: the picked day is the value, the edit has
    // dropped its choice pointer, and the focus is back on the edit.
    EXPECT_EQ(window.date->VALUE(), Value(Date::FromYMD(2024, 5, 20)));
    EXPECT_EQ(window.date->CHOICE(), nullptr);
    EXPECT_EQ(::GetFocus(), window.date->HANDLE());
}

// Each case gives a minimum, a maximum, the calendar's expected lower bound and the day it should
// open on. With both bounds empty it opens at 31 Dec 2999 with 1 Jan 1900 as its low end. With the
// maximum set to today, it opens at today.
TEST_F(DateEdits, AnEmptyEditWithARangeOpensAtItsMaximum) {
    const Date today = Date::FromYMD(2024, 4, 4);
    const struct {
        Value min, max;
        Date low, opensAt;
    } cases[] = {
        {Value(Date()), Value(Date()), Date::FromYMD(1900, 1, 1), Date::FromYMD(2999, 12, 31)},
        {Value(Date()), Value(today), Date::FromYMD(1900, 1, 1), today},
    };
    for (const auto& c : cases) {
        // The range is set before the value is emptied, so the empty edit opens against this
        // pass's range and not the previous one.
        window.date->SLERANGE(std::make_shared<_RANGE>(c.min, c.max));
        window.date->VALUE(Value(Date()));
        WINLISTDATEPICKER* picker = OpenPicker(*window.date);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->ODCTANGGAL->SELECTEDDATE(), c.opensAt);
        // MCM_GETRANGE fills range[0] with the minimum and range[1] with the maximum; only the
        // minimum is compared.
        SYSTEMTIME range[2]{};
        ::SendMessageA(picker->ODCTANGGAL->HANDLE(), MCM_GETRANGE, 0, reinterpret_cast<LPARAM>(range));
        EXPECT_EQ(Date::FromYMD(range[0].wYear, range[0].wMonth, range[0].wDay), c.low);
        ClosePicker(*window.date);
    }
}

// One edit is made read-only in the first pass and disabled in the second. In both passes it must
// refuse to open a picker and ignore a direct DATESELECT.
TEST_F(DateEdits, ReadOnlyOrDisabledEditsNeitherOpenNorTakeADate) {
    const Date kept = Date::FromYMD(2024, 1, 2);
    for (bool disabled : {false, true}) {
        _SLEDATEENTRY& edit = *window.readOnlyDate;
        edit.VALUE(Value(kept));
        if (disabled) edit.DISABLE();
        else edit.READONLY(true);
        EXPECT_EQ(OpenPicker(edit), nullptr);
        edit.DATESELECT(Date::FromYMD(2024, 3, 3));
        EXPECT_EQ(edit.VALUE(), Value(kept));
        ClosePicker(edit);
    }
}

// The edit turns read-only while its picker is already open. Pressing the picker's button must
// still close the choice, but 9 May is not taken and 6 May stays.
TEST_F(DateEdits, ADatePickedOnceTheEditIsReadOnlyIsDroppedButThePickerCloses) {
    window.date->VALUE(Value(Date::FromYMD(2024, 5, 6)));
    WINLISTDATEPICKER* picker = OpenPicker(*window.date);
    ASSERT_TRUE(picker);
    window.date->READONLY(true);
    picker->ODCTANGGAL->SELECTEDDATE(Date::FromYMD(2024, 5, 9));
    picker->BUTTONPILIH();
    ASSERT_TRUE(SettleUntil([&] { return !ChoiceOpen(*window.date); }));
    EXPECT_EQ(window.date->VALUE(), Value(Date::FromYMD(2024, 5, 6)));
}

// The from edit fills three companions whenever its value is set: an info edit, a day caption and
// a date caption.
TEST_F(DateEdits, CompanionsNameTheDateInTheCurrentLanguage) {
    _SLETANGGAL& edit = *window.tanggal;
    EXPECT_EQ(edit.VALUE(), Value(Date::FromYMD(2024, 4, 4)));  // today on the services' clock
    edit.SLEINFOEX(window.info);
    edit.FTINFOHARI(window.dayText);
    edit.FTINFOEX(window.dateText);
    // SHOWLONGTEXT changes only the info line, which shows "January" with it and "Jan" without.
    // The two captions are upper case in either case.
    const struct {
        long language;
        bool longText;
        const char *info, *day, *date;
    } cases[] = {
        {2, true, "Friday, 05 January 2024", "FRIDAY", "05 JANUARY 2024"},
        {2, false, "Friday, 05 Jan 2024", "FRIDAY", "05 JANUARY 2024"},
        {1, true, "Jumat, 05 Januari 2024", "JUMAT", "05 JANUARI 2024"},
    };
    for (const auto& c : cases) {
        // Each pass switches the language, and the scope puts back the fixture's language when the
        // pass ends.
        LanguageScope language(c.language);
        edit.SHOWLONGTEXT = c.longText;
        // The value is set after the language and the long-text flag, because the companions are
        // filled at that moment.
        edit.VALUE(Value(Date::FromYMD(2024, 1, 5)));
        EXPECT_EQ(window.info->VALUE(), Value(c.info)) << c.language;
        EXPECT_EQ(window.dayText->CAPTION(), c.day) << c.language;
        EXPECT_EQ(window.dateText->CAPTION(), c.date) << c.language;
    }
    // The empty date blanks all three companions.
    edit.VALUE(Value(Date()));
    EXPECT_EQ(window.info->VALUE(), Value(""));
    EXPECT_EQ(window.dayText->CAPTION(), "");
    EXPECT_EQ(window.dateText->CAPTION(), "");
}

// SLETANGGAL2 links window.to as the pair's "to" edit. Moving the focus onto the from edit and
// then away is what copies its date across, and only into an empty "to" edit.
TEST_F(DateEdits, LeavingTheFromEditFillsAnEmptyToEditOnly) {
    window.tanggal->SLETANGGAL2(window.to);
    EXPECT_EQ(window.to->VALUE(), Value(Date()));
    window.tanggal->VALUE(Value(Date::FromYMD(2024, 6, 1)));
    FocusOn(*window.tanggal);
    FocusOn(*window.plain);
    EXPECT_EQ(window.to->VALUE(), Value(Date::FromYMD(2024, 6, 1)));

    // The "to" edit already holds 30 June here, so leaving the from edit with 2 June changes
    // nothing.
    window.to->VALUE(Value(Date::FromYMD(2024, 6, 30)));
    window.tanggal->VALUE(Value(Date::FromYMD(2024, 6, 2)));
    FocusOn(*window.tanggal);
    FocusOn(*window.plain);
    EXPECT_EQ(window.to->VALUE(), Value(Date::FromYMD(2024, 6, 30)));
}

// Unlike the plain from edit, the search edit writes into its "to" edit as soon as it is linked.
// The 30 June there becomes 4 April 2024, the date on the services' clock.
TEST_F(DateEdits, TheSearchFromEditOverwritesItsToEditWhenGivenIt) {
    auto* search = window.OwnControl(
        std::make_unique<_SLETANGGALSEARCH>(&window, 310, POINT{10, 10}, DIMENSION{100, 22}, WS_VISIBLE));
    window.to->VALUE(Value(Date::FromYMD(2024, 6, 30)));
    search->SLETANGGAL2(window.to);
    EXPECT_EQ(window.to->VALUE(), Value(Date::FromYMD(2024, 4, 4)));
}

// The companion always holds the week edit's date plus seven days. Linking gives 4 → 11 April, and
// 28 Dec 2023 → 4 Jan 2024 shows the step crossing a year. An empty week date empties the
// companion.
TEST_F(DateEdits, TheWeekEditKeepsItsCompanionAWeekAhead) {
    window.week->SLEEX(window.weekLater);
    EXPECT_EQ(window.weekLater->VALUE(), Value(Date::FromYMD(2024, 4, 11)));
    window.week->VALUE(Value(Date::FromYMD(2023, 12, 28)));
    EXPECT_EQ(window.weekLater->VALUE(), Value(Date::FromYMD(2024, 1, 4)));
    window.week->VALUE(Value(Date()));
    EXPECT_EQ(window.weekLater->VALUE(), Value(Date()));
}

}  // namespace
}  // namespace brinsolate::test
