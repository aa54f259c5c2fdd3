// The additions every edit has: values of a disabled edit, the read-only
// switch with its colours, the zero replacement and the picture checks.
#include "edits/plain_edits/picture_template.h"
#include "edits/plain_edits/read_only_look.h"
#include "families_test_window.h"
#include "platform/gui/brush.h"

namespace brinsolate::test {
namespace {

using PlatformAdditions = ShownFamilies;

// While enabled, VALUENEX and VALUEDEX give the real values. Once disabled they give the type's
// empty value: 0 for the number, an empty date for the date. CURRENTTEXTEX is likewise empty,
// while CURRENTTEXT still returns text.
TEST_F(PlatformAdditions, ADisabledEditAnswersEmptyValues) {
    window.plain->VALUE(Value(500));
    window.date->VALUE(Value(Date::FromYMD(2024, 5, 6)));
    EXPECT_EQ(window.plain->VALUENEX(), Value(500));
    EXPECT_EQ(window.date->VALUEDEX(), Value(Date::FromYMD(2024, 5, 6)));
    window.plain->DISABLE();
    window.date->DISABLE();
    EXPECT_EQ(window.plain->VALUENEX(), Value(0));
    EXPECT_EQ(window.date->VALUEDEX(), Value(Date()));
    EXPECT_EQ(window.plain->CURRENTTEXTEX(), "");
    EXPECT_NE(window.plain->CURRENTTEXT(), "");
}

// Focus starts on another edit, so the call must both take the focus and select all six
// characters, positions 0 to 6.
TEST_F(PlatformAdditions, FocusAndSelectSelectsTheWholeText) {
    window.plain->VALUE(Value("abcdef"));
    FocusOn(*window.flat);
    window.plain->FOCUSNSELECT();
    EXPECT_EQ(::GetFocus(), window.plain->HANDLE());
    const class SELECTION selection = window.plain->SELECTION();
    EXPECT_EQ(selection.START(), 0);
    EXPECT_EQ(selection.FINISH(), 6);
}

// Turning read-only on removes the tab stop, leaves the text black and sets a background brush in
// COLOR_WINDOW. Turning it off restores the tab stop and keeps that same brush object.
TEST_F(PlatformAdditions, ReadOnlySwitchSetsColoursAndTabStopOfItsState) {
    EDIT& edit = *window.plain;
    BEREADONLY(edit, true, Value(0), Value(62));
    EXPECT_TRUE(edit.READONLY());
    EXPECT_FALSE(edit.HASSTYLE(WS_TABSTOP));
    EXPECT_EQ(edit.TEXTCOLOR().Value(), RGB(0, 0, 0));
    ASSERT_TRUE(edit.BACKGROUND());
    LOGBRUSH brush{};
    ::GetObjectA(edit.BACKGROUND()->HANDLE(), sizeof brush, &brush);
    EXPECT_EQ(brush.lbColor, ::GetSysColor(COLOR_WINDOW));
    const auto background = edit.BACKGROUND();

    BEREADONLY(edit, false);
    EXPECT_FALSE(edit.READONLY());
    EXPECT_TRUE(edit.HASSTYLE(WS_TABSTOP));
    EXPECT_EQ(edit.TEXTCOLOR().Value(), RGB(0, 0, 0));
    EXPECT_EQ(edit.BACKGROUND(), background);

    // Passing false as the seventh argument keeps the tab stop while the edit still becomes
    // read-only.
    BEREADONLY(edit, true, Value(), Value(), Value(), Value(), Value(false));  // the tab stop stays
    EXPECT_TRUE(edit.READONLY());
    EXPECT_TRUE(edit.HASSTYLE(WS_TABSTOP));
}

// A disabled edit is left untouched: it does not become read-only and gets no background.
TEST_F(PlatformAdditions, ReadOnlySwitchLeavesADisabledEditAlone) {
    window.plain->DISABLE();
    BEREADONLY(*window.plain, true, Value(4), Value(62));
    EXPECT_FALSE(window.plain->READONLY());
    EXPECT_FALSE(window.plain->BACKGROUND());
}

// Only a numeric zero is replaced. The number 5 stays, and the text "0" is not a number, so it
// stays too.
TEST_F(PlatformAdditions, ZeroIsReplacedOnlyInANumber) {
    window.plain->VALUE(Value(0));
    window.plain->VALIDATEZERO(Value(1));
    EXPECT_EQ(window.plain->VALUE(), Value(1));
    window.plain->VALUE(Value(5));
    window.plain->VALIDATEZERO(Value(1));
    EXPECT_EQ(window.plain->VALUE(), Value(5));
    window.flat->VALUE(Value("0"));
    window.flat->VALIDATEZERO(Value(1));
    EXPECT_EQ(window.flat->VALUE(), Value("0"));
}

// The template filled with blanks counts as empty. A partly typed date such as "12/  /    " counts
// as empty only when the second argument is true. A complete date never does.
TEST_F(PlatformAdditions, PictureEmptinessCountsUntypedPlacesAndBlanks) {
    SINGLELINEEDIT& edit = *window.plain;
    edit.SLEPICTURE("99/99/9999");
    EXPECT_EQ(edit.PICTURE(), "99/99/9999");
    edit.VALUE(Value(NOTTEMPLATEPICT("99/99/9999")));
    EXPECT_TRUE(EMPTYVALUEPICTURE(edit));
    edit.VALUE(Value("12/  /    "));
    EXPECT_FALSE(EMPTYVALUEPICTURE(edit));
    EXPECT_TRUE(EMPTYVALUEPICTURE(edit, true));
    edit.VALUE(Value("12/05/2024"));
    EXPECT_FALSE(EMPTYVALUEPICTURE(edit, true));
    edit.VALUE(Value(0));  // a number: empty by the runtime's rule
    EXPECT_TRUE(EMPTYVALUEPICTURE(edit));
}

// With no picture set, the check shows one message box naming the edit and ends the program, which
// the test observes as ProgramEnded.
TEST_F(PlatformAdditions, PictureEmptinessWithoutAPictureEndsTheProgram) {
    window.flat->PICTURE("");
    EXPECT_THROW(EMPTYVALUEPICTURE(*window.flat), ProgramEnded);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "EDIT CLASS : \"FLAT\" : There no picture assigned !");
}

}  // namespace
}  // namespace brinsolate::test
