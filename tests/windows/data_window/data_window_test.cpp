// The data-window base: status bar, closing, system menu and the check-box
// message, and its keys through the application's loop.
#include <gtest/gtest.h>

#include "core/private_messages.h"
#include "data_window_test_windows.h"
#include "platform/gui/controls/status_bar.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/services.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

// The buffer is zeroed and holds 64 bytes, so a part with no text reads as empty.
std::string PartText(HWND bar, int part) {
    char text[64] = {};
    ::SendMessageA(bar, SB_GETTEXTA, part, reinterpret_cast<LPARAM>(text));
    return text;
}

TEST(DataWindowStatusBar, WindowWithoutOwnerShowsInfoDateTimeAndAnEmptyItem) {
    CUSTOMERWINDOW window;
    ASSERT_TRUE(window.Create());
    ASSERT_NE(window.STATUSBAR(), nullptr);
    HWND bar = window.STATUSBAR()->HANDLE();
    // Without an owner, the bar has four parts: info, today's date as DateToText formats it, the
    // time, and an empty item.
    ASSERT_EQ(::SendMessageA(bar, SB_GETPARTS, 0, 0), 4);
    EXPECT_EQ(PartText(bar, 0), "");
    EXPECT_EQ(PartText(bar, 1), DateToText(Services().Now().date));
    const std::string time = PartText(bar, 2);
    // Only the shape is checked, for example 14:05:09, because the clock may move between reading
    // and comparing.
    EXPECT_TRUE(time.size() == 8 && time[2] == ':' && time[5] == ':') << time;
    EXPECT_EQ(PartText(bar, 3), "");

    RECT form{}, barRect{};
    ::GetWindowRect(window.SurfaceHandle(), &form);
    ::GetWindowRect(bar, &barRect);
    EXPECT_GE(barRect.top, form.bottom) << "the bar covers no part of the form";

    // STATUSBARINFOTEXT puts a space before its text, so "" shows " " and "Ready" shows " Ready".
    // SHOWINFO writes its text as given.
    window.STATUSBARINFOTEXT("");
    EXPECT_EQ(window.STATUSBAR()->GETTEXT("INFO"_sym), " ");
    window.SHOWINFO("");
    EXPECT_EQ(window.STATUSBAR()->GETTEXT("INFO"_sym), "");
    window.STATUSBARINFOTEXT("Ready");
    EXPECT_EQ(window.STATUSBAR()->GETTEXT("INFO"_sym), " Ready");
}

TEST(DataWindowStatusBar, WindowWithAnOwnerHasNone) {
    CUSTOMERWINDOW owner;
    ASSERT_TRUE(owner.Create());
    CUSTOMERWINDOW window;
    // A window with an owner has no bar, and both text calls must then do nothing.
    ASSERT_TRUE(window.Create(&owner));
    EXPECT_EQ(window.STATUSBAR(), nullptr);
    window.STATUSBARINFOTEXT("Ready");  // nothing to show it in
    window.SHOWINFO("Ready");
}

TEST(DataWindow, EndedAsSoonAsEndWindowRunsEvenWhenTheCloseIsRefused) {
    CUSTOMERWINDOW window;
    ASSERT_TRUE(window.Create());
    EXPECT_FALSE(window.WINDOWENDED());
    // With the close refused, BUTTONTUTUP returns false, but the window already counts as ended
    // and stays active. Allowing the close lets ENDWINDOW succeed.
    window.allowClose = false;
    EXPECT_FALSE(window.BUTTONTUTUP());
    EXPECT_TRUE(window.WINDOWENDED());
    EXPECT_TRUE(window.ACTIVE());
    window.allowClose = true;
    EXPECT_TRUE(window.ENDWINDOW());
}

TEST(DataWindow, SystemMenuOffersTheRegistryResetAndTwoExtraHooks) {
    CUSTOMERWINDOW window;
    ASSERT_TRUE(window.Create());
    HMENU systemMenu = ::GetSystemMenu(window.HANDLE(), FALSE);
    char text[64] = {};
    ::GetMenuStringA(systemMenu, msg::kCmdResetRegistry, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Reset Registry...");
    EXPECT_TRUE(::GetMenuState(systemMenu, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(::GetMenuState(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED);

    ::SendMessageA(window.HANDLE(), WM_SYSCOMMAND, msg::kCmdSysMenuExtraFirst, 0);
    ::SendMessageA(window.HANDLE(), WM_SYSCOMMAND, msg::kCmdSysMenuExtraFirst + 2, 0);
    EXPECT_EQ(window.calls, std::vector<std::string>{"CHECKSYSMENUEXTRA1"});
}

TEST(DataWindow, CheckBoxMessageCallsTheCheckBoxThenTheRadioButtonHook) {
    CUSTOMERWINDOW window;
    ASSERT_TRUE(window.Create());
    ::SendMessageA(window.HANDLE(), msg::kCheckChanged, 7, 0);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"EVENT_CHECKBOX 7", "EVENT_RADIOBUTTON 7"}));
}

// Keys in the form, through the application's loop.
class DataWindowKeys : public ::testing::Test {
protected:
    // Keys go through the application's loop only while app is the registered app object. TearDown
    // clears it, so no later test sees a destroyed app.
    void SetUp() override { SetAppObject_(&app); }
    void TearDown() override { SetAppObject_(nullptr); }
    void ShowWithFocusIn(_DATAWINDOW& window, int id) {
        window.SHOW();
        ::SetForegroundWindow(window.HANDLE());
        ::SetFocus(::GetDlgItem(window.SurfaceHandle(), id));
        Run();
    }
    // Each key press is followed by about 150 ms of the loop, so the window has handled it before
    // the test checks.
    void Press(WORD key, bool control = false, bool shift = false) {
        testing::PressKey(key, control, shift);
        Run();
    }
    static void Run() {
        for (const DWORD start = ::GetTickCount(); ::GetTickCount() - start < 150;) {
            ApplicationExec(1);
            ::Sleep(5);
        }
    }
    _APP app;
};

TEST_F(DataWindowKeys, InsertCallsButtonTambahBeforeBrowserTambah) {
    CUSTOMERWINDOW window;
    ASSERT_TRUE(window.Create());
    ShowWithFocusIn(window, ID_CODE);
    // Insert with Ctrl or Shift held adds nothing. Plain Insert calls only BUTTONTAMBAH on this
    // window, while a browse window's Insert reaches its BROWSERTAMBAH.
    Press(VK_INSERT, true);
    Press(VK_INSERT, false, true);
    EXPECT_TRUE(window.calls.empty()) << "Ctrl+Insert and Shift+Insert add nothing";
    Press(VK_INSERT);
    EXPECT_EQ(window.calls, std::vector<std::string>{"BUTTONTAMBAH"});
    // The first window is ended before the browser is shown, so only one form has the focus.
    window.ENDWINDOW();

    BROWSEWINDOW browser;
    ASSERT_TRUE(browser.Create());
    ShowWithFocusIn(browser, ID_CODE);
    Press(VK_INSERT);
    EXPECT_EQ(browser.browserAdds, 1);
}

TEST_F(DataWindowKeys, EscClosesTheWindowOnlyWhileItAllowsIt) {
    CUSTOMERWINDOW window;
    ASSERT_TRUE(window.Create());
    // While Esc exit is off, Esc leaves the window active. Once it is allowed, the same key ends
    // the window.
    window.LALLOWEDESCEXIT(false);
    ShowWithFocusIn(window, ID_CODE);
    Press(VK_ESCAPE);
    EXPECT_TRUE(window.ACTIVE());
    window.LALLOWEDESCEXIT(true);
    Press(VK_ESCAPE);
    EXPECT_FALSE(window.ACTIVE());
    EXPECT_TRUE(window.WINDOWENDED());
}

TEST_F(DataWindowKeys, RefusedEnterStaysInTheControl) {
    CUSTOMERWINDOW window;
    ASSERT_TRUE(window.Create());
    ShowWithFocusIn(window, ID_CODE);
    Press(VK_RETURN);
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), ID_NAME) << "Enter moves to the next control";
    // After TRAPENTERKEY(false), Enter no longer moves the focus, but the Down arrow still does.
    window.TRAPENTERKEY(false);
    Press(VK_RETURN);
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), ID_NAME);
    Press(VK_DOWN);
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), ID_ADD) << "Down still moves";
}

}  // namespace
}  // namespace brinsolate::test
