// The small dialogs on the base: closing only when allowed, the record-edit
// dialog's new-record flag, the cancellable process.
#include <gtest/gtest.h>

#include "dialog_test_ids.h"
#include "platform/gui/testing/modal_script.h"
#include "windows/dialog/control_close_dialog.h"
#include "windows/dialog/edit_dialog.h"
#include "windows/dialog/process_dialog.h"

namespace brinsolate::test {
namespace {

using testing::ModalScript;

// Alt+F4 through the input queue, to the active window.
bool PressAltF4() {
    INPUT keys[4] = {};
    // Alt goes down, then F4 goes down and up, then Alt goes up, so F4 is pressed while Alt is
    // held.
    const WORD order[4][2] = {{VK_MENU, 0}, {VK_F4, 0}, {VK_F4, KEYEVENTF_KEYUP}, {VK_MENU, KEYEVENTF_KEYUP}};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = order[i][0];
        keys[i].ki.dwFlags = order[i][1];
    }
    ::SendInput(4, keys, sizeof(INPUT));
    // The result is always true, so a script step can chain it after a condition with &&.
    return true;
}

TEST(ControlCloseDialog, AltF4IsRefusedUntilCodeAllowsTheClose) {
    _DWCONTROLCLOSE dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, "BaseDialog", true));
    bool openAfterAltF4 = false, openAfterEnd = false, endedWhileOpen = true;
    // The first step's && sends the keys only once the dialog is the active window.
    ModalScript script({
        [&] { return ::GetActiveWindow() == dialog.HANDLE() && PressAltF4(); },
        [&] {
            openAfterAltF4 = dialog.ACTIVE();
            dialog.ENDDIALOG(1);
            openAfterEnd = dialog.ACTIVE();
            endedWhileOpen = dialog.DIALOGENDED();
            // The close is allowed before the second Alt+F4, so the same key now closes the
            // dialog.
            dialog.ALLOWCLOSE(true);
            return PressAltF4();
        },
    });
    dialog.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(openAfterAltF4);
    EXPECT_TRUE(openAfterEnd) << "ENDDIALOG closes through the same refusal";
    EXPECT_FALSE(endedWhileOpen) << "a dialog still open is not ended";
    EXPECT_FALSE(dialog.ACTIVE()) << "allowed: the same key closes it";
}

// This dialog reports itself as not modal, and ENDWINDOW fails until the close is allowed.
TEST(ControlCloseDialog, UnclosableDialogIsAlwaysModeless) {
    _UNCLOSEDW dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, "BaseDialog"));
    EXPECT_FALSE(dialog.ISMODAL());
    EXPECT_FALSE(dialog.ENDWINDOW());
    dialog.ALLOWCLOSE(true);
    EXPECT_TRUE(dialog.ENDWINDOW());
}

class RESETTINGEDIT : public _DWEDIT {
    DECLARE_CLASS(RESETTINGEDIT, _DWEDIT)
    void BUTTONRESET() override { newDataAtReset = NEWDATA(), ++resets; }
    int resets = 0;
    bool newDataAtReset = false;
};
DEFINE_CLASS(RESETTINGEDIT)
DECLARE_METHODS(RESETTINGEDIT, BUTTONRESET)

TEST(EditDialog, KeepsTheNewRecordFlagAndLetsTheSubclassFillItsFields) {
    RESETTINGEDIT withReset;
    ASSERT_TRUE(withReset.INIT(nullptr, "PlainDialog", false));
    // The second argument is the new-record flag, passed as a logic TRUE.
    withReset.POSTINIT(Value(), Value(true));
    EXPECT_EQ(withReset.resets, 1);
    EXPECT_TRUE(withReset.newDataAtReset) << "the flag is kept before BUTTONRESET runs";
    EXPECT_TRUE(withReset.POSTINITED);

    _DWEDITEX without;
    ASSERT_TRUE(without.INIT(nullptr, "PlainDialog", false));
    without.POSTINIT(Value(), Value(true));
    EXPECT_TRUE(without.NEWDATA());
    EXPECT_EQ(without.EDITRECNO(), 0);
    // A string, even "yes", is not a logic value, so the flag drops to false.
    without.POSTINIT(Value(), Value("yes"));
    EXPECT_FALSE(without.NEWDATA()) << "only a logic TRUE counts";
}

TEST(ProcessDialog, CancelStopsTheProcessAndAnyCloseStopsItToo) {
    _DWPROCESS dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, "BaseDialog", false));
    EXPECT_FALSE(dialog.LCONTINUEPROCESS) << "a process waits until code starts it";
    dialog.LCONTINUEPROCESS = true;
    // The cancel button's handler is sent by its symbol; it clears the flag without closing.
    dialog.Send("BUTTONBATAL"_sym);
    EXPECT_FALSE(dialog.LCONTINUEPROCESS);
    EXPECT_TRUE(dialog.ACTIVE()) << "cancel leaves the dialog open";

    dialog.LCONTINUEPROCESS = true;
    ::SendMessageA(dialog.HANDLE(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(dialog.ACTIVE());
    EXPECT_FALSE(dialog.LCONTINUEPROCESS);
}

}  // namespace
}  // namespace brinsolate::test
