// The single-line edit: typed values read back by their type, pictures laid
// out and typed into, selection and read-only, and the owner hearing the
// changes.
#include <gtest/gtest.h>

#include <string_view>

#include "../test_windows.h"
#include "platform/gui/edits/single_line_edit.h"
#include "platform/gui/testing/modal_script.h"

namespace brinsolate::test {
namespace {

using testing::ModalScript;
using testing::PressKey;

// Sends each character straight to the edit's window as WM_CHAR, without the keyboard or the
// focus. The cast through unsigned char keeps bytes above 127 from turning into negative WPARAMs.
// An lParam of 1 is a repeat count of one.
void Type(SINGLELINEEDIT& edit, std::string_view keys) {
    for (char c : keys) ::SendMessageA(edit.HANDLE(), WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
}

// Each test gets a fresh dialog from SetUp. Make builds the edit as control 900 with fixed place,
// size and base styles plus the given extra style. Calling Make again destroys the edit from the
// previous call, so a reference taken from that call must not be used afterwards.
struct EditFixture : ::testing::Test {
    // A fatal failure inside SetUp makes gtest skip the test body, so no test runs against a
    // dialog that could not be made.
    void SetUp() override { ASSERT_TRUE(dialog.Create(nullptr, false)); }
    SINGLELINEEDIT& Make(DWORD style = 0) {
        edit = std::make_unique<SINGLELINEEDIT>(&dialog, 900, POINT{10, 10}, DIMENSION{150, 22},
                                                WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | style);
        return *edit;
    }
    TESTDIALOG dialog;
    std::unique_ptr<SINGLELINEEDIT> edit;
};

// Counts EDITCHANGE events from control 900 only, so changes on other controls of the dialog, such
// as name, are not counted.
class ChangeCountingDialog : public TESTDIALOG {
public:
    void EDITCHANGE(CONTROLEVENT& e) override {
        if (e.CONTROLID() == 900) ++changes;
    }
    int changes = 0;
};

TEST(SingleLineEdit, DigitsTypedIntoADatePictureReadBackAsADate) {
    ChangeCountingDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr, true));
    SINGLELINEEDIT date(&dialog, 900, {10, 10}, {150, 22}, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL);
    date.PICTURE("99/99/9999");
    date.OVERWRITE(2);
    // An empty date shows as blanks in the digit places with the picture's slashes kept.
    date.VALUE(Value(Date()));
    EXPECT_EQ(date.TEXTVALUE(), "  /  /    ");

    // The first step puts the focus in the edit and the caret at the start, so the typed digits
    // fill the picture from its first place.
    std::vector<ModalScript::Step> steps{[&] {
        date.SETFOCUS();
        date.SELECTION({0, 0});
        return true;
    }};
    // Digit characters '0' to '9' share their codes with the virtual keys for those digits, so
    // each char can be pressed as a key. The eight digits fill the eight 9 places, and the caret
    // passes over the slashes.
    for (WORD key : std::string_view("04042024")) steps.push_back([key] { return PressKey(key); });
    // The focus leaves once the keys are in: the typed text becomes the value.
    steps.push_back([&] {
        if (date.TEXTVALUE() != "04/04/2024") return false;
        ::SetFocus(dialog.name->HANDLE());
        return true;
    });
    // The results are read in the last step, while the dialog is still showing, and are checked
    // only after SHOW returns.
    std::string shown;
    Value value;
    bool changed = false;
    bool modified = false;
    steps.push_back([&] {
        shown = date.TEXTVALUE();
        value = date.VALUE();
        changed = date.VALUECHANGED();
        modified = date.MODIFIED();
        // Ending the dialog makes SHOW return.
        dialog.ENDDIALOG(0);
        return true;
    });
    ModalScript script(std::move(steps));
    dialog.SHOW();

    ASSERT_TRUE(script.Finished());
    EXPECT_EQ(shown, "04/04/2024");
    EXPECT_EQ(value, Value(Date::FromYMD(2024, 4, 4)));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(modified);
    // GE rather than EQ accepts notifications beyond the eight keystrokes.
    EXPECT_GE(dialog.changes, 8) << "every typed digit reaches the owner as a change";
}

TEST_F(EditFixture, NumericPicturesLayOutTheValueAndReadItBack) {
    struct Case {
        const char* picture;
        Value value;
        const char* shown;
    };
    // Unused leading digit places become spaces, and the picture's comma and point show as the
    // national thousands and decimal separators. For example, 1234.5 in "999,999.99" becomes "
    // 1.234,50", which has the picture's ten characters.
    const Case cases[] = {
        {"999,999,999", Value(123456789), "123.456.789"},
        {"999,999.99", Value::Float(1234.5, 2), "  1.234,50"},
        {"999.99%", Value::Float(12.5, 2), " 12,50%"},
        {"999 copies", Value(5), "  5 copies"},
    };
    SINGLELINEEDIT& amount = Make();
    for (const auto& c : cases) {
        amount.PICTURE(c.picture);
        amount.VALUE(c.value);
        EXPECT_EQ(amount.TEXTVALUE(), c.shown) << c.picture;
        EXPECT_EQ(amount.VALUE(), c.value) << c.picture;
    }

    // A number the picture cannot show is refused: the edit keeps its value.
    amount.PICTURE("999,999");
    amount.VALUE(Value(5));
    // 1234567 needs seven digits but "999,999" holds six, so the edit keeps 5, shown in the
    // seven-character width.
    amount.VALUE(Value(1234567));
    EXPECT_EQ(amount.TEXTVALUE(), "      5");
    // Moving the focus in and out makes the edit read its text back as the value. The value stays
    // 5 and is not marked as changed.
    amount.SETFOCUS();
    ::SetFocus(dialog.name->HANDLE());
    EXPECT_EQ(amount.VALUE(), Value(5));
    EXPECT_FALSE(amount.VALUECHANGED());
    // The value is what the picture shows, rounded to its decimal places.
    amount.VALUE(Value::Float(2.555, 3));
    // The picture has no decimal places, so 2.555 rounds to 3. Under "999.99" it rounds to 2.56
    // with two decimals.
    EXPECT_EQ(amount.TEXTVALUE(), "      3");
    EXPECT_EQ(amount.VALUE(), Value(3));
    amount.PICTURE("999.99");
    amount.VALUE(Value::Float(2.555, 3));
    EXPECT_EQ(amount.TEXTVALUE(), "  2,56");
    EXPECT_EQ(amount.VALUE(), Value::Float(2.56, 2));
}

TEST_F(EditFixture, TypingIntoANumericPictureKeepsItsLiterals) {
    SINGLELINEEDIT& copies = Make();
    copies.PICTURE("999 copies");
    copies.OVERWRITE(2);
    copies.VALUE(Value(5));
    // {0, -1} selects the whole text, so the typing replaces it from the first digit place.
    copies.SELECTION({0, -1});
    Type(copies, "42x");
    // "4" and "2" fill the first two of the three digit places, and the third stays blank before "
    // copies".
    EXPECT_EQ(copies.TEXTVALUE(), "42  copies") << "x has no place and is refused";
    EXPECT_EQ(copies.VALUE(), Value(42));

    copies.PICTURE("999,999.99");
    copies.VALUE(Value::Float(0, 2));
    copies.SELECTION({0, -1});
    Type(copies, "1234");
    // The typed digits go into the integer part, giving 1234 rather than 12.34.
    EXPECT_EQ(copies.VALUE(), Value::Float(1234, 2));
}

TEST_F(EditFixture, InsertAndOverwriteIntoATimePicture) {
    SINGLELINEEDIT& time = Make();
    time.PICTURE("99:99:99");
    time.VALUE(Value("12:30:00"));
    time.SELECTION({0, 0});
    // In insert mode the 0 pushes every digit one place on across the colons: 0,1,2,3,0,0 fill the
    // six places and the last 0 drops off.
    Type(time, "0");
    EXPECT_EQ(time.TEXTVALUE(), "01:23:00") << "insert moves the later digits on";

    time.OVERWRITE(2);
    // At position 3, just after "01:", overwrite replaces 2 and 3 with 4 and 5.
    time.SELECTION({3, 3});
    Type(time, "45");
    EXPECT_EQ(time.TEXTVALUE(), "01:45:00");
    ::SendMessageA(time.HANDLE(), WM_CHAR, '\b', 1);
    // Backspace from position 5 blanks the digit at 4 and leaves the colons where they are.
    EXPECT_EQ(time.TEXTVALUE(), "01:4 :00");
    EXPECT_EQ(time.SELECTION(), (SELECTION{4, 4}));
}

TEST_F(EditFixture, UpperCaseByStyleOrPicture) {
    SINGLELINEEDIT& code = Make(ES_UPPERCASE);
    code.PICTURE("XXXX");
    code.VALUE(Value(""));
    code.SELECTION({0, 0});
    Type(code, "ab");
    // ES_UPPERCASE raises the typed letters. The two places left unfilled stay as trailing blanks
    // in the value.
    EXPECT_EQ(code.VALUE(), Value("AB  "));

    SINGLELINEEDIT& mixed = Make();
    mixed.PICTURE("!!XX");
    mixed.VALUE(Value(""));
    mixed.SELECTION({0, 0});
    Type(mixed, "abcd");
    // Only the "!" places raise the case; "X" places keep what was typed.
    EXPECT_EQ(mixed.VALUE(), Value("ABcd"));
}

TEST_F(EditFixture, ValuesWithoutPictureFollowTheNationalSettings) {
    SINGLELINEEDIT& plain = Make();
    plain.VALUE(Value::Float(12.5, 1));
    // Without a picture, one decimal shows with the national comma.
    EXPECT_EQ(plain.TEXTVALUE(), "12,5");
    plain.CAPTION("7,25");  // as if typed
    // The number of decimals comes from the text: "7,25" reads back with two.
    EXPECT_EQ(plain.VALUE(), Value::Float(7.25, 2));

    plain.VALUE(Value(Date::FromYMD(2023, 12, 31)));
    EXPECT_EQ(plain.TEXTVALUE(), "31/12/2023");
    plain.TEXTVALUE("01/02/2024");
    // Dates read day first, so "01/02/2024" is the first of February.
    EXPECT_EQ(plain.VALUE(), Value(Date::FromYMD(2024, 2, 1)));

    plain.VALUE(Value("text"));
    EXPECT_EQ(plain.VALUE(), Value("text"));
    plain.OVERWRITE(2);
    plain.SELECTION({1, 1});
    Type(plain, "ab");
    // With the caret at 1 in "text", "ab" replaces "ex".
    EXPECT_EQ(plain.VALUE(), Value("tabt")) << "overwrite without a picture replaces what follows the caret";
}

TEST_F(EditFixture, ReadOnlyEditTakesNoTyping) {
    SINGLELINEEDIT& date = Make();
    date.PICTURE("99/99/9999");
    date.VALUE(Value(Date::FromYMD(2024, 4, 4)));
    date.SETSTYLE(ES_READONLY, true);
    EXPECT_TRUE(date.READONLY());
    date.SELECTION({0, 0});
    // Neither typed characters nor the Delete key get into a read-only edit.
    Type(date, "11");
    ::SendMessageA(date.HANDLE(), WM_KEYDOWN, VK_DELETE, 1);
    EXPECT_EQ(date.TEXTVALUE(), "04/04/2024");

    // READONLY(false) clears the style that SETSTYLE set.
    date.READONLY(false);
    EXPECT_FALSE(date.READONLY());
}

}  // namespace
}  // namespace brinsolate::test
