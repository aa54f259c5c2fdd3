// The typed edits with real keys: the character filters, the percentage's
// steps, the hexadecimal edit's two modes, the dependent edits and the ID edit.
#include <gtest/gtest.h>

#include "../single_line/edit_test_keys.h"
#include "edits/typed/dependent_edit.h"
#include "edits/typed/hexadecimal_edit.h"
#include "edits/typed/id_edit.h"
#include "edits/typed/percentage_edit.h"
#include "edits/typed/phone_edit.h"
#include "platform/gui/controls/push_button.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_open.h"
#include "typed_test_ids.h"

namespace brinsolate::test {
namespace {

// A dialog from the "TypedEdits" resource that binds each typed edit to its control id. It adds a
// plain edit and a second phone edit as the dependent edits' children, and a push button that is
// only a place for the focus to come from. The pointer fields stay null until Create succeeds, so
// every test asserts Create before it uses them.
class TYPEDEDITS : public _DIALOGWINDOW {
    DECLARE_CLASS(TYPEDEDITS, _DIALOGWINDOW)
    bool Create() {
        // PREINIT, INIT and POSTINIT bracket the control creation in this order; a failed INIT
        // returns before any control is made.
        PREINIT();
        if (!INIT(nullptr, "TypedEdits", true)) return false;
        phone = OwnControl(std::make_unique<_SLEPHONE>(this, ID_PHONE));
        asterisks = OwnControl(std::make_unique<_SLEONLYASTERIK>(this, ID_ASTERISKS));
        percent = OwnControl(std::make_unique<_SLEPERCENTAGE>(this, ID_PERCENT));
        hex = OwnControl(std::make_unique<_SLEHEXADECIMAL>(this, ID_HEX));
        depend = OwnControl(std::make_unique<_SLEDEPEND>(this, ID_DEPEND));
        dependChild = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, ID_DEPEND_CHILD));
        dependPhone = OwnControl(std::make_unique<_SLEDEPENDPHONE>(this, ID_DEPEND_PHONE));
        phoneChild = OwnControl(std::make_unique<_SLEPHONE>(this, ID_PHONE_CHILD));
        id = OwnControl(std::make_unique<_SLEID>(this, ID_ID));
        // The button is kept in no field: Fresh finds it again by ID_OK.
        OwnControl(std::make_unique<PUSHBUTTON>(this, ID_OK));
        POSTINIT();
        return true;
    }
    // A step: the focus comes to `edit` from the button.
    ModalScript::Step Fresh(const CONTROL& edit) { return Fresh(edit.CONTROLID()); }
    // Both windows are looked up by id in the dialog, so this works for any control id, kept in a
    // field or not. Moving the focus from the button makes each step a new arrival in the edit,
    // even when the edit had the focus in the step before.
    ModalScript::Step Fresh(int id) { return FocusFrom(::GetDlgItem(HANDLE(), ID_OK), ::GetDlgItem(HANDLE(), id)); }

    _SLEPHONE* phone = nullptr;
    _SLEONLYASTERIK* asterisks = nullptr;
    _SLEPERCENTAGE* percent = nullptr;
    _SLEHEXADECIMAL* hex = nullptr;
    _SLEDEPEND* depend = nullptr;
    _SINGLELINEEDIT* dependChild = nullptr;
    _SLEDEPENDPHONE* dependPhone = nullptr;
    _SLEPHONE* phoneChild = nullptr;
    _SLEID* id = nullptr;
};

DEFINE_CLASS(TYPEDEDITS)

TEST(TypedEdits, FiltersTakeTheirCharactersAndBeepAtOthers) {
    // One case: the control id to type into, the keys typed, the text the control holds afterwards
    // and how many beeps the refused keys gave.
    struct Case {
        int edit;
        const char* keys;
        const char* text;
        size_t beeps;
    };
    // For example, the phone edit typed "1-a2" keeps "12" and beeps twice, at "-" and "a". The
    // percentage typed "12a" beeps once, at "a", and shows its 12 through its picture as "
    // 12,00%".
    const Case cases[] = {
        {ID_PHONE, "+62 21.555", "+62 21.555", 0}, {ID_PHONE, "1-a2", "12", 2},
        {ID_ASTERISKS, "** .*", "** .*", 0},       {ID_ASTERISKS, "*5a", "*", 2},
        {ID_PERCENT, "12a", " 12,00%", 1},         {ID_DEPEND_PHONE, "0b8", "08", 1},
    };
    for (const auto& c : cases) {
        // Each case builds its own recorder and dialog, so beeps from one case never count in
        // another; the recorder is declared first and so outlives the dialog.
        RecordingServices seam;
        TYPEDEDITS dialog;
        ASSERT_TRUE(dialog.Create());
        std::string text;
        // RunShown runs the steps while the dialog is shown; the text is read in the last step,
        // before the dialog goes.
        RunShown(dialog, Joined({{dialog.Fresh(c.edit)}, KeySteps(c.keys), {[&] {
                                     text = testing::TextOf(dialog.HANDLE(), c.edit);
                                     return true;
                                 }}}));
        EXPECT_EQ(text, c.text) << c.keys;
        // Every refused key is recorded with the same value, so comparing whole vectors checks
        // both the count and that nothing else was recorded.
        EXPECT_EQ(seam.beeps, std::vector<uint32_t>(c.beeps, 0xFFFFFFFF)) << c.keys;
    }
}

// These are letters a writable phone edit would refuse and beep at; the read-only edit gives no
// beep for them.
TEST(TypedEdits, ReadOnlyFilterTakesNoKeysAndBeepsAtNone) {
    RecordingServices seam;
    TYPEDEDITS dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.phone->VALUE(Value("021"));
    dialog.phone->READONLY(true);
    RunShown(dialog, Joined({{dialog.Fresh(*dialog.phone)}, KeySteps("ab")}));
    EXPECT_TRUE(seam.beeps.empty());
}

// One dialog serves all cases; each case sets its start value, brings the focus in fresh, presses
// one key and records the value. From the table: Page Down (VK_NEXT) adds 10, so 50 becomes 60 and
// 95 stops at 100. Page Up takes 10, so 4 stops at 0. The keypad plus and minus move by 1 and also
// stop at 100 and 0.
TEST(TypedEdits, PercentageStepsWithinItsRange) {
    struct Case {
        Value from;
        WORD key;
        Value to;
    };
    const Case cases[] = {
        {Value(95), VK_NEXT, Value(100)},  {Value(100), VK_ADD, Value(100)}, {Value(4), VK_PRIOR, Value(0)},
        {Value(0), VK_SUBTRACT, Value(0)}, {Value(50), VK_ADD, Value(51)},   {Value(50), VK_SUBTRACT, Value(49)},
        {Value(50), VK_NEXT, Value(60)},   {Value(50), VK_PRIOR, Value(40)},
    };
    TYPEDEDITS dialog;
    ASSERT_TRUE(dialog.Create());
    _SLEPERCENTAGE& percent = *dialog.percent;
    // Before any value is assigned, the edit holds 0, with the picture "999.99%" and right
    // alignment.
    EXPECT_EQ(percent.VALUE(), Value(0));
    EXPECT_EQ(percent.PICTURE(), "999.99%");
    EXPECT_TRUE(percent.HASSTYLE(ES_RIGHT));
    std::vector<Value> seen;
    std::vector<ModalScript::Step> steps;
    for (const auto& c : cases) {
        // The steps run later, inside RunShown, so each one copies its case and reaches the edit
        // and the result vector by reference.
        steps.push_back([&, c] {
            percent.VALUE(c.from);
            return true;
        });
        steps.push_back(dialog.Fresh(percent));
        steps.push_back([c] { return testing::PressKey(c.key); });
        steps.push_back([&] {
            seen.push_back(percent.VALUE());
            return true;
        });
    }
    RunShown(dialog, std::move(steps));
    // The size is checked first so that cases[i] stays in range if fewer readings were made.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], cases[i].to) << "case " << i;
}

// The edit has two modes: hexadecimal, holding an upper-case string with a limit of 2, and ASCII,
// holding a right-aligned number with a limit of 3. Switching mode converts what is held, so "4F"
// becomes 79 and back again. HEXAVALUE and ASCIIVALUE give the held code in either form, whatever
// the mode.
TEST(TypedEdits, HexadecimalCodeSurvivesBothModes) {
    TYPEDEDITS dialog;
    ASSERT_TRUE(dialog.Create());
    _SLEHEXADECIMAL& hex = *dialog.hex;
    EXPECT_EQ(hex.VALUE(), Value(""));
    EXPECT_EQ(hex.TEXTLIMIT(), 2);
    EXPECT_TRUE(hex.HASSTYLE(ES_UPPERCASE));

    hex.VALUE(Value("4F"));
    hex.ASCII(true);
    EXPECT_EQ(hex.VALUE(), Value(79));
    EXPECT_EQ(hex.TEXTLIMIT(), 3);
    EXPECT_TRUE(hex.HASSTYLE(ES_RIGHT));
    EXPECT_EQ(hex.HEXAVALUE(), Value("4F"));
    hex.ASCII(false);
    EXPECT_EQ(hex.VALUE(), Value("4F"));
    EXPECT_FALSE(hex.HASSTYLE(ES_RIGHT));
    EXPECT_EQ(hex.PICTURE(), "") << "the hexadecimal mode takes letters";
    EXPECT_EQ(hex.ASCIIVALUE(), Value(79));

    struct Case {
        bool ascii;
        Value assigned;
        Value value;
    };
    // Hexadecimal mode takes a number as a code: 65 gives "41", while 300 and -1 give "". ASCII
    // mode takes a string as two hexadecimal digits: "4f" gives 79, but "zz", "ABC" and "7" give
    // 256, as do numbers above 255. So 256 is what ASCII mode holds for no code, where hexadecimal
    // mode holds "".
    const Case cases[] = {
        {false, Value(300), Value("")},  {false, Value(65), Value("41")},
        {false, Value(-1), Value("")},   {false, Value(" 0a "), Value("0A")},  // trimmed, shown upper case
        {true, Value("zz"), Value(256)}, {true, Value("ABC"), Value(256)},     // not two hexadecimal digits
        {true, Value("4f"), Value(79)},  {true, Value("7"), Value(256)},
        {true, Value(300), Value(256)},  {true, Value(255), Value(255)},
    };
    for (const auto& c : cases) {
        hex.ASCII(c.ascii);
        hex.VALUE(c.assigned);
        // The message shows the mode and the assigned value's type letter, since cases with the
        // same mode differ in the type they assign.
        EXPECT_EQ(hex.VALUE(), c.value) << c.ascii << " " << c.assigned.TypeLetter();
    }
    hex.ASCII(false);
    // The ASCII form can be set in hexadecimal mode too, with the same range: 300 leaves no code,
    // read back as "" and as 256.
    hex.ASCIIVALUE(Value(300));
    EXPECT_EQ(hex.VALUE(), Value(""));
    EXPECT_EQ(hex.ASCIIVALUE(), Value(256));
}

// Each case types into the edit, tabs away and reads what the edit holds once the focus has left.
// "4f" stays as "4F" and 65 stays. A lone digit in hexadecimal mode and 300 in ASCII mode are left
// as no code.
TEST(TypedEdits, LeavingTheHexadecimalEditWithoutACodeLeavesNone) {
    struct Case {
        bool ascii;
        const char* keys;
        Value left;
    };
    const Case cases[] = {
        {false, "4g", Value("")},  // one digit; "g" is no hexadecimal digit
        {false, "4f", Value("4F")},
        {true, "300", Value(256)},
        {true, "65", Value(65)},
    };
    for (const auto& c : cases) {
        TYPEDEDITS dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.hex->ASCII(c.ascii);
        Value left;
        RunShown(dialog, Joined({{dialog.Fresh(*dialog.hex)},
                                 KeySteps(c.keys),
                                 {[] { return testing::PressKey(VK_TAB); },
                                  [&] {
                                      // Returning false while the edit still has the focus keeps
                                      // the value from being read before the Tab has taken effect.
                                      if (::GetFocus() == dialog.hex->HANDLE()) return false;
                                      left = dialog.hex->VALUE();
                                      return true;
                                  }}}));
        EXPECT_EQ(left, c.left) << c.keys;
    }
}

// The child is enabled only while the dependent edit holds text. The plain pair reads off when
// empty, off with a space alone, on with "a", off with the parent disabled, and on again once the
// parent is enabled with "a" still in it. The phone pair reads off at first, off after the refused
// "x" and on after "1".
TEST(TypedEdits, DependentEditEnablesItsChildOnlyWhileItHoldsText) {
    TYPEDEDITS dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.depend->VALUE(Value(""));
    dialog.depend->SLECHILD(dialog.dependChild);
    dialog.dependPhone->SLECHILD(dialog.phoneChild);
    // Makes a step that appends the child's enabled state at the moment it runs, into the vector
    // given by reference.
    const auto childEnabled = [](CONTROL* child, std::vector<bool>& seen) {
        return [child, &seen] {
            seen.push_back(::IsWindowEnabled(child->HANDLE()) != FALSE);
            return true;
        };
    };
    std::vector<bool> depend, phone;
    RunShown(dialog, Joined({{childEnabled(dialog.dependChild, depend), dialog.Fresh(*dialog.depend)},
                             KeySteps(" "),
                             {childEnabled(dialog.dependChild, depend)},
                             KeySteps("a"),
                             {childEnabled(dialog.dependChild, depend),
                              [&] {
                                  dialog.depend->DISABLE();  // the child goes with it
                                  return true;
                              }},
                             {childEnabled(dialog.dependChild, depend),
                              [&] {
                                  // Enabling the parent again brings the child back because the
                                  // parent still holds "a".
                                  dialog.depend->ENABLE();
                                  return true;
                              }},
                             {childEnabled(dialog.dependChild, depend), childEnabled(dialog.phoneChild, phone),
                              dialog.Fresh(*dialog.dependPhone)},
                             KeySteps("x"),
                             {childEnabled(dialog.phoneChild, phone)},
                             KeySteps("1"),
                             {childEnabled(dialog.phoneChild, phone)}}));
    EXPECT_EQ(depend, (std::vector<bool>{false, false, true, false, true}));
    EXPECT_EQ(phone, (std::vector<bool>{false, false, true})) << "a refused letter is no text";
}

// Given a work-area alias instead of a picture, the ID edit takes its width from that table's ID
// field. MEMBER's ID is numeric with length 8, so the picture becomes eight nines, and the value
// assigned before, 12, is reset to 0.
TEST(TypedEdits, IdEditIsAsWideAsTheTablesIdField) {
    const testing::ScratchFolder folder("id_edit");
    const std::string dir = folder.Folder();
    // Each field is given as name, type, length and decimals.
    ASSERT_TRUE(VOCREATE(nullptr, dir + "MEMBER.DBF", Array{Array{"ID", "N", 8, 0}, Array{"NAME", "C", 20, 0}}));
    ASSERT_TRUE(VOOPEN("MEMBER.DBF", "MEMBER", Array(), dir, false));
    // OTHER is opened last so that it is the selected area, which lets the test see whether the
    // call on MEMBER leaves MEMBER selected.
    ASSERT_TRUE(VOCREATE(nullptr, dir + "OTHER.DBF", Array{Array{"NO", "N", 4, 0}}));
    ASSERT_TRUE(VOOPEN("OTHER.DBF", "OTHER", Array(), dir, false));
    {
        // The inner block destroys the dialog before the tables are closed.
        TYPEDEDITS dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.id->VALUE(Value(12));
        dialog.id->PICTURE(Value("MEMBER"));
        EXPECT_EQ(dialog.id->PICTURE(), "99999999");
        EXPECT_EQ(dialog.id->VALUE(), Value(0));
        EXPECT_EQ(CurrentAlias(), "OTHER") << "the work area is selected for the call only";
    }
    TableAreas().CloseAll();  // before the folder goes
}

}  // namespace
}  // namespace brinsolate::test
