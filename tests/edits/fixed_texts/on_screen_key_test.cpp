// The on-screen key: its looks, its shifted caption, and keys clicked with
// the real pointer typing into the edit that has the focus.
#include <gtest/gtest.h>

#include "edits/fixed_texts/on_screen_key.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "shown_pixels.h"
#include "texts_dialog.h"

namespace brinsolate::test {
namespace {

using testing::ClickWindow;
using testing::PumpFor;
using testing::PumpUntil;

// Reads the edit that the keys type into.
std::string EditText(const TEXTSDIALOG& dialog) { return testing::TextOf(dialog.HANDLE(), ID_EDIT); }

struct Keys {
    KEYTOUCH* one;
    KEYTOUCH* two;
    KEYTOUCH* text;
};

// Keys one and two each type a single key; the text key types "ab".
Keys MakeKeys(TEXTSDIALOG& dialog) {
    Keys keys{dialog.Make<KEYTOUCH>(ID_KEY_ONE), dialog.Make<KEYTOUCH>(ID_KEY_TWO),
              dialog.Make<KEYTOUCH>(ID_KEY_TEXT)};
    keys.one->KEYSTROKE('1');
    keys.two->KEYSTROKE('2');
    keys.text->TEXTSTROKE("ab");
    return keys;
}

// The edit gets the focus first, because keys type into the focused window and a click must leave
// the focus there. The text key ends with Enter, which the dialog logs as "OK".
TEST(OnScreenKey, ClickedKeysTypeIntoTheFocusedEditAndATextKeyEndsWithEnter) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    const Keys keys = MakeKeys(dialog);
    ::SetFocus(::GetDlgItem(dialog.HANDLE(), ID_EDIT));
    ClickWindow(keys.one->HANDLE());
    ClickWindow(keys.two->HANDLE());
    EXPECT_TRUE(PumpUntil([&] { return EditText(dialog) == "12"; }, 2000)) << EditText(dialog);
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.HANDLE(), ID_EDIT)) << "a key takes no focus";
    EXPECT_TRUE(dialog.log.empty());

    ClickWindow(keys.text->HANDLE());
    EXPECT_TRUE(PumpUntil([&] { return !dialog.log.empty(); }, 2000));
    EXPECT_EQ(EditText(dialog), "12ab") << "lower-case letters, not the number pad's keys";
    EXPECT_EQ(dialog.log, Log{"OK"}) << "Enter reached the dialog";
}

// A character with no key on the layout is left out of what is typed, but it stays in the caption.
TEST(OnScreenKey, TextKeysTypeCapitalsAndDigitsAndSkipWhatTheLayoutCannotType) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* key = dialog.Make<KEYTOUCH>(ID_KEY_TEXT);
    key->TEXTSTROKE("Ab1\x80-");  // the euro sign has no key on the layout
    ::SetFocus(::GetDlgItem(dialog.HANDLE(), ID_EDIT));
    ClickWindow(key->HANDLE());
    EXPECT_TRUE(PumpUntil([&] { return !dialog.log.empty(); }, 2000));
    EXPECT_EQ(EditText(dialog), "Ab1-");
    EXPECT_EQ(key->CAPTION(), "Ab1\x80-");
}

// Each click logs KEYCOMMAND with IKEYCOMMANDPARAM. PRESSSHIFT(true) logs PRESSKEYSHIFT and makes
// the same 'Q' type a capital.
TEST(OnScreenKey, ShiftIsHeldForAShiftedKeyAndTheOwnerHearsOfIt) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* key = dialog.Make<KEYTOUCH>(ID_KEY_ONE);
    key->KEYSTROKE('Q');
    key->SYMKEYCOMMAND = "KEYCOMMAND"_sym;
    key->IKEYCOMMANDPARAM = 7;
    ::SetFocus(::GetDlgItem(dialog.HANDLE(), ID_EDIT));
    ClickWindow(key->HANDLE());
    EXPECT_TRUE(PumpUntil([&] { return EditText(dialog) == "q"; }, 2000));
    key->PRESSSHIFT(true);
    ClickWindow(key->HANDLE());
    EXPECT_TRUE(PumpUntil([&] { return EditText(dialog) == "qQ"; }, 2000)) << EditText(dialog);
    EXPECT_EQ(dialog.log, (Log{"KEYCOMMAND 7", "PRESSKEYSHIFT", "KEYCOMMAND 7"}));
}

// A press that began on another key, or somewhere else, never types when released over a key.
TEST(OnScreenKey, AReleaseOnAnotherKeySendsNothing) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    const Keys keys = MakeKeys(dialog);
    ::SetFocus(::GetDlgItem(dialog.HANDLE(), ID_EDIT));
    testing::MovePointerTo(keys.one->HANDLE());
    testing::LeftButton(true);
    PumpFor(50);
    testing::MovePointerTo(keys.two->HANDLE());
    testing::LeftButton(false);
    PumpFor(150);
    // A release over the first key later, without a press on it, sends nothing either.
    testing::LeftButton(true);
    testing::MovePointerTo(keys.one->HANDLE());
    testing::LeftButton(false);
    PumpFor(150);
    EXPECT_EQ(EditText(dialog), "");
}

// With no key and no text, a click only logs the command, with the parameter left at 0.
TEST(OnScreenKey, AKeyWithoutKeyOrTextOnlyRunsItsCommand) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* key = dialog.Make<KEYTOUCH>(ID_KEY_ONE);
    key->SYMKEYCOMMAND = "KEYCOMMAND"_sym;
    ::SetFocus(::GetDlgItem(dialog.HANDLE(), ID_EDIT));
    ClickWindow(key->HANDLE());
    EXPECT_TRUE(PumpUntil([&] { return !dialog.log.empty(); }, 2000));
    PumpFor(50);
    EXPECT_EQ(dialog.log, Log{"KEYCOMMAND 0"});
    EXPECT_EQ(EditText(dialog), "");
}

// Shift or Caps Lock alone gives the capital or the KEYSTROKESHIFT caption; both together cancel
// out. On this key, Caps Lock also shifts the digit.
TEST(OnScreenKey, TheCaptionFollowsShiftAndCapsLock) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* plain = dialog.Make<KEYTOUCH>(ID_KEY_ONE);
    plain->HyperLabel(HYPERLABEL("KEYA"_sym, "a"));
    auto* shifted = dialog.Make<KEYTOUCH>(ID_KEY_TWO);
    shifted->HyperLabel(HYPERLABEL("KEY1"_sym, "1"));
    shifted->KEYSTROKESHIFT("!");
    const struct {
        bool shift, capsLock;
        const char* plain;
        const char* shifted;
    } cases[] = {
        {false, false, "a", "1"}, {true, false, "A", "!"}, {false, true, "A", "!"}, {true, true, "a", "1"}};
    for (const auto& c : cases) {
        for (KEYTOUCH* key : {plain, shifted}) {
            key->PRESSSHIFT(c.shift);
            key->PRESSCAPSLOCK(c.capsLock);
        }
        EXPECT_EQ(plain->CAPTION(), c.plain) << c.shift << c.capsLock;
        EXPECT_EQ(shifted->CAPTION(), c.shifted) << c.shift << c.capsLock;
    }
}

// Grey when normal, COLOR(7) under the pointer, and COLOR(6) when the status is on or the key is
// held. The status look stays after the pointer leaves, and a release over the key returns to the
// hover look.
TEST(OnScreenKey, ShowsItsThreeLooks) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* key = dialog.Make<KEYTOUCH>(ID_KEY_ONE);
    key->HyperLabel(HYPERLABEL("KEY1"_sym, "W"));
    const auto background = [&] { return ShownPixels(key->HANDLE()).Most(); };
    const COLORREF normal = RGB(128, 128, 128), hover = COLOR(7).Value(), status = COLOR(6).Value();
    EXPECT_EQ(background(), normal);
    testing::MovePointerTo(key->HANDLE());
    PumpFor(100);
    EXPECT_EQ(background(), hover);
    key->STATUSON(true);
    EXPECT_EQ(background(), status);
    testing::MovePointerTo(::GetDlgItem(dialog.HANDLE(), ID_EDIT));
    PumpFor(100);
    EXPECT_EQ(background(), status) << "status on stays";
    key->STATUSON(false);
    EXPECT_EQ(background(), normal);
    EXPECT_TRUE(ShownPixels(key->HANDLE()).Has(COLOR(7).Value())) << "white letters in the normal look";

    testing::MovePointerTo(key->HANDLE());
    testing::LeftButton(true);
    PumpFor(100);
    EXPECT_EQ(background(), status) << "held down";
    testing::LeftButton(false);
    PumpFor(100);
    EXPECT_EQ(background(), hover);
}

}  // namespace
}  // namespace brinsolate::test
