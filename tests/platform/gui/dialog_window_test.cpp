// Dialogs from templates: modal with a disabled owner and a result, modeless,
// and the ways a dialog ends.
#include <gtest/gtest.h>

#include "platform/gui/app.h"
#include "platform/gui/pointer.h"
#include "platform/gui/testing/modal_script.h"
#include "test_windows.h"

namespace brinsolate::test {
namespace {

using testing::ClickControl;
using testing::ModalScript;
using testing::TextOf;

TEST(DialogWindow, ModalDialogDisablesItsOwnerAndEndsWithAResult) {
    TESTDIALOG owner;
    ASSERT_TRUE(owner.Create(nullptr, false));
    owner.SHOW();
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(&owner, true));
    EXPECT_FALSE(dialog.ISVISIBLE()) << "a dialog stays hidden until SHOW";

    bool ownerWasDisabled = false;
    // Each step runs while SHOW is still blocked in the modal dialog, which lets the first step
    // see the owner disabled.
    ModalScript script({
        [&] {
            ownerWasDisabled = !::IsWindowEnabled(owner.HANDLE());
            ::SetDlgItemTextA(dialog.HANDLE(), ID_NAME, "Ana");
            // The Apply handler reads the name field, which the step has just set to "Ana".
            return ClickControl(dialog.HANDLE(), ID_APPLY);
        },
        [&] { return ClickControl(dialog.HANDLE(), IDOK); },
    });
    dialog.SHOW();

    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(ownerWasDisabled);
    EXPECT_TRUE(::IsWindowEnabled(owner.HANDLE())) << "the owner gets its input back";
    EXPECT_EQ(dialog.applyCalls, 1);
    EXPECT_EQ(dialog.nameWhenApplied, "Ana");
    EXPECT_EQ(dialog.RESULT(), 7);
    EXPECT_EQ(dialog.HANDLE(), nullptr) << "SHOW returns once the dialog has gone";
    EXPECT_EQ(dialog.closeCalls, 1);
}

TEST(DialogWindow, ResultIsSixteenBitSigned) {
    struct Case {
        int assigned;
        int kept;
    };
    // Only the low 16 bits are kept, read as signed: 70000 - 65536 = 4464, and 32768 wraps to
    // -32768.
    const Case cases[] = {{1, 1}, {-1, -1}, {70000, 4464}, {32768, -32768}, {0, 0}};
    TESTDIALOG dialog;
    for (const auto& c : cases) {
        EXPECT_EQ(dialog.RESULT(c.assigned), c.kept) << c.assigned;
        EXPECT_EQ(dialog.RESULT(), c.kept) << c.assigned;
    }
}

TEST(DialogWindow, ModelessDialogShowsAndReturnsAtOnce) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    dialog.SHOW();
    EXPECT_TRUE(dialog.ISVISIBLE());
    EXPECT_EQ(dialog.CAPTION(), "Test Dialog");

    // The queue-only pass runs what is queued: here the click on Apply.
    ::PostMessageA(dialog.HANDLE(), WM_COMMAND, MAKEWPARAM(ID_APPLY, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog.HANDLE(), ID_APPLY)));
    ApplicationExec(1);
    EXPECT_EQ(dialog.applyCalls, 1);

    dialog.allowClose = false;
    // With allowClose false, QUERYCLOSE refuses, ENDWINDOW returns false and the dialog stays
    // active.
    EXPECT_FALSE(dialog.ENDWINDOW()) << "QUERYCLOSE refused";
    EXPECT_TRUE(dialog.ACTIVE());
    dialog.allowClose = true;
    EXPECT_TRUE(dialog.ENDWINDOW());
    EXPECT_FALSE(dialog.ACTIVE());
    EXPECT_EQ(dialog.closeCalls, 1);
}

TEST(DialogWindow, MissingTemplateFailsCreation) {
    TESTDIALOG owner;
    DIALOGWINDOW dialog;
    // A missing template makes INIT return false and leaves no handle.
    EXPECT_FALSE(dialog.INIT(&owner, "NoSuchTemplate", true));
    EXPECT_EQ(dialog.HANDLE(), nullptr);
    dialog.SHOW();  // a dialog that was never made shows nothing and does not block
}

TEST(DialogWindow, ClassicTemplateFormWorksToo) {
    DIALOGWINDOW dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, "TestClassicDialog", false));
    EXPECT_FALSE(dialog.ISVISIBLE()) << "WS_VISIBLE of the template is taken away";
    EXPECT_EQ(dialog.CAPTION(), "Classic");
}

TEST(DialogWindow, QuitDuringAModalDialogEndsItAndReachesTheOuterLoop) {
    TESTDIALOG owner;
    ASSERT_TRUE(owner.Create(nullptr, false));
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(&owner, true));
    ModalScript script({[] {
        ::PostQuitMessage(3);
        return true;
    }});
    dialog.SHOW();
    EXPECT_FALSE(dialog.ACTIVE());
    EXPECT_TRUE(::IsWindowEnabled(owner.HANDLE()));
    // The dialog was ended by the quit, not by a button, so its result stays 0.
    EXPECT_EQ(dialog.RESULT(), 0);
    MSG msg{};
    // The modal loop took WM_QUIT out of the queue and then posted it again with the same exit
    // code 3, so the caller's loop still receives it.
    ASSERT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "WM_QUIT is posted again";
    EXPECT_EQ(msg.wParam, 3u);
}

TEST(Window, PointerShowsOverTheWindowAndItsControls) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    dialog.POINTER(POINTER(POINTER::kBusy));
    // The hit-test code is HTCLIENT and the triggering message is WM_MOUSEMOVE, as for a mouse
    // over the client area.
    const LPARAM overClient = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    EXPECT_TRUE(
        ::SendMessageA(dialog.HANDLE(), WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog.name->HANDLE()), overClient));
    EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_WAIT));
    dialog.POINTER(POINTER(POINTER::kArrow));
    ::SendMessageA(dialog.HANDLE(), WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog.HANDLE()), overClient);
    EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_ARROW));
}

}  // namespace
}  // namespace brinsolate::test
