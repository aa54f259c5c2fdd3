// Buttons in their window: real keys through the application's loop, the
// default-button style, and the greyed look while a modal dialog is up.
#include <gtest/gtest.h>

#include "button_pixels.h"
#include "button_test_windows.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/modal_script.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

// True only while the button's type bits, masked with BS_TYPEMASK out of its window style, equal
// BS_DEFPUSHBUTTON; other style bits such as BS_FLAT don't affect the result.
bool IsDefault(const CONTROL& button) {
    return (::GetWindowLongPtrA(button.HANDLE(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// Installs the app object, then creates and shows the window, brings it to the foreground and lets
// the loop settle, so that later key presses reach the focused button; TearDown clears the app
// object again.
class ButtonsWithKeys : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppObject_(&app);
        ASSERT_TRUE(window.Create());
        window.SHOW();
        ::SetForegroundWindow(window.HANDLE());
        RunQueuedMessages();
    }
    void TearDown() override { SetAppObject_(nullptr); }

    // What the application's loop has to do now, for a moment.
    static void RunQueuedMessages() {
        // Pumps for about 100 ms of tick time, which is about twenty rounds with the 5 ms sleeps;
        // the unsigned DWORD subtraction keeps the elapsed time right even across a wrap of
        // GetTickCount.
        const DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < 100) {
            ApplicationExec(1);
            ::Sleep(5);
        }
    }
    // The key goes in first and the loop runs after it, so the key's effects are in place before
    // the next expectation.
    void Press(WORD key) {
        testing::PressKey(key);
        RunQueuedMessages();
    }

    _APP app;
    BUTTONSWINDOW window;
};

TEST_F(ButtonsWithKeys, SetFocusThenTabSwitchesTheDefaultStyleOnAndOff) {
    // The first SETFOCUS moves the focus here, and the focus change that follows takes the default
    // style off again; the second call finds the focus already on alpha and leaves the style on.
    window.alpha->SETFOCUS();
    ASSERT_EQ(::GetFocus(), window.alpha->HANDLE());
    EXPECT_FALSE(IsDefault(*window.alpha)) << "the focus change that followed took the style off again";
    window.alpha->SETFOCUS();
    EXPECT_TRUE(IsDefault(*window.alpha)) << "on while the button keeps the focus";
    Press(VK_TAB);
    EXPECT_EQ(::GetFocus(), window.beta->HANDLE());
    EXPECT_FALSE(IsDefault(*window.alpha)) << "off as the focus leaves";
}

TEST_F(ButtonsWithKeys, EnterOnTheFocusedOkButtonCallsTheWindowsMethod) {
    // As the dialog manager moves the focus along the tab order.
    ::SendMessageA(window.HANDLE(), WM_NEXTDLGCTL, WPARAM(window.ok->HANDLE()), TRUE);
    // With lParam TRUE, WM_NEXTDLGCTL takes wParam as the handle of the control to focus, so OK
    // holds the focus from here on.
    ASSERT_EQ(::GetFocus(), window.ok->HANDLE());
    Press(VK_RETURN);
    EXPECT_EQ(window.okCalls, 1);
    EXPECT_EQ(window.alphaCalls, 0);
    EXPECT_EQ(::GetFocus(), window.ok->HANDLE()) << "Enter pressed the button rather than moving on";

    window.alpha->SETFOCUS();
    Press(VK_SPACE);
    EXPECT_EQ(window.alphaCalls, 1) << "Space presses the framework push button";
}

TEST(ModalDialogOverButtons, GreysTheWindowsButtonsUntilItClosesWhileClicksStillReachThem) {
    const Language english(kEnglish);
    BUTTONSWINDOW owner;
    ASSERT_TRUE(owner.Create());
    owner.SHOW();
    // The expected English looks: OK with its caption and bitmap; the same greyed, with the
    // disabled bitmap added; and alpha's caption greyed, with no picture.
    const Look okLook{"&Ok", owner.ok->BITMAP()->HANDLE()};
    Look okGreyed = okLook;
    okGreyed.greyed = true;
    okGreyed.disabledPicture = owner.ok->BITMAPDISABLED()->HANDLE();
    const Look alphaGreyed{.text = "&Alpha", .greyed = true};

    BUTTONSWINDOW cover;
    ASSERT_TRUE(cover.Create(&owner, "CoverDialog", true));
    Differences okWhileUp, alphaWhileUp;
    // The script's step runs while the modal cover is up: it records both looks, clicks both owner
    // buttons, ends the dialog and returns true; Finished afterwards checks that the step ran
    // through.
    testing::ModalScript script({[&] {
        // Out of the way of the owner's buttons.
        ::SetWindowPos(cover.HANDLE(), nullptr, 0, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        okWhileUp = LookDifferences(*owner.ok, okGreyed, 3);
        alphaWhileUp = LookDifferences(*owner.alpha, alphaGreyed, 3);
        // The clicks go to the owner's buttons by control id even while they look greyed; the call
        // counts checked afterwards show whether they arrived.
        testing::ClickControl(owner.HANDLE(), ID_OK_BUTTON);
        testing::ClickControl(owner.HANDLE(), ID_FIRST);
        cover.ENDDIALOG(0);
        return true;
    }});
    cover.SHOW();
    ASSERT_TRUE(script.Finished());

    EXPECT_EQ(okWhileUp.count, 0) << "the bitmap button looks disabled: " << okWhileUp.first;
    EXPECT_EQ(alphaWhileUp.count, 0) << "the push button's caption etched in grey: " << alphaWhileUp.first;
    EXPECT_EQ(owner.okCalls, 1);
    EXPECT_EQ(owner.alphaCalls, 1);

    const Differences okAfter = LookDifferences(*owner.ok, okLook, 3);
    EXPECT_EQ(okAfter.count, 0) << "the look is back on close: " << okAfter.first;
    // For alpha, only colours are checked after the close: there must be some caption-text pixels
    // and no grey-text pixels inside a 3-pixel border.
    const DIMENSION size = owner.alpha->SIZE();
    const auto alphaAfter = Shot(owner.alpha->HANDLE());
    const RECT inside = Inside(3, size.WIDTH, size.HEIGHT);
    EXPECT_GT(CountOf(*alphaAfter, ::GetSysColor(COLOR_BTNTEXT), inside), 0) << "the push button's own look";
    EXPECT_EQ(CountOf(*alphaAfter, ::GetSysColor(COLOR_GRAYTEXT), inside), 0);
}

}  // namespace
}  // namespace brinsolate::test
