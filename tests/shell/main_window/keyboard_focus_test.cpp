// A keyboard-only operator on the real main windows: the focus is on a
// button as soon as the window shows, and it goes back to the button that
// had it whenever a box or a dialog over the window closes, so Tab, Enter
// and Space go on working. Keys and clicks go through the system's input
// queue; the exit question is a real message box.
#include <functional>
#include <string>
#include <vector>

#include "cards_fixture.h"
#include "core/private_messages.h"
#include "members/balance/balance_window.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/win32/windows_services.h"
#include "shell/main_window/balance_main_window.h"
#include "shell/main_window/operator_main_window.h"
#include "link/server/server_session.h"

namespace brinsolate::test {
namespace {

using testing::PressKey;
using testing::PumpUntil;
using W = WINSTARTING;

class KeyboardFocus : public CardWindowTest {
protected:
    void SetUp() override {
        CardWindowTest::SetUp();
        SessionOperator& who = TheOperator();
        who.LIUSERLEVEL = 1;
        who.LNEWMEMBER = who.LEDITMEMBER = who.LTOPUP = who.LDEDUCT = who.LRESETPIN = true;
    }

    // Shows the window and waits until it is active with a control focused.
    static void ShowAndWait(WINDOW& window) {
        window.SHOW(SW_SHOWNORMAL);
        ::KillTimer(window.HANDLE(), msg::kTimerDisplayTexts);
        PumpUntil([&] { return ::GetActiveWindow() == window.HANDLE() && ::GetFocus() != window.HANDLE(); }, 5000);
    }
    // Waits until the control `id` of `window` has the focus; FALSE after 5 s.
    static bool FocusReaches(const WINDOW& window, int id) {
        HWND control = ::GetDlgItem(window.SurfaceHandle(), id);
        return PumpUntil([control] { return ::GetFocus() == control; }, 5000);
    }
    // Where the focus is, for a failure's message.
    static std::string FocusDescription() {
        HWND focus = ::GetFocus();
        char name[64] = {};
        if (focus) ::GetClassNameA(focus, name, sizeof name);
        return focus ? std::string("focus on a ") + name + " of id " + std::to_string(::GetDlgCtrlID(focus))
                     : "no focus";
    }
    // The id of the focused control, or -1 when no control has the focus.
    static int FocusedId(const WINDOW& window) {
        HWND focus = ::GetFocus();
        return focus && ::GetParent(focus) == window.SurfaceHandle() ? ::GetDlgCtrlID(focus) : -1;
    }
    // Lets `steps` run in the loops that `act` opens, until they are done.
    static void While(std::vector<Step> steps, const std::function<void()>& act) {
        ModalScript script(std::move(steps));
        act();
        EXPECT_TRUE(PumpUntil([&] { return script.Finished(); }, 15000)) << "the script ran to its end";
    }
    // The operator answers the next box themselves, on a real message box.
    void RealBoxNext() {
        seam_.messageBoxScript.push_back(
            [](const MessageBoxRequest& box) { return WindowsServices().ShowMessageBox(box); });
    }
    // TRUE while a message box is active with a button focused (ready for keys).
    static bool BoxTakesKeys() {
        HWND active = ::GetActiveWindow();
        char name[16] = {};
        return active && ::GetClassNameA(active, name, sizeof name) && std::string(name) == "#32770" &&
               ::IsChild(active, ::GetFocus());
    }
};

TEST_F(KeyboardFocus, TheOperatorWindowKeepsTheKeysAfterTheExitQuestionAndConfiguration) {
    W main;
    ASSERT_TRUE(main.INIT(nullptr));
    ShowAndWait(main);
    EXPECT_EQ(FocusedId(main), W::kIdConfiguration) << "the first button, as soon as the window shows";
    PressKey(VK_TAB);
    EXPECT_TRUE(FocusReaches(main, W::kIdTypeOfPayment));
    PressKey(VK_DOWN);
    EXPECT_TRUE(FocusReaches(main, W::kIdNewMember));

    // Alt+F4, answered No with Enter (No is the default).
    RealBoxNext();
    While({testing::WaitUntil(BoxTakesKeys, "the exit question"), [] { return PressKey(VK_RETURN); },
           testing::WaitUntil([] { return !BoxTakesKeys(); }, "the exit question answered")},
          [] {
              testing::SendKey(VK_MENU, false);
              PressKey(VK_F4);
              testing::SendKey(VK_MENU, true);
          });
    ASSERT_EQ(seam_.messageBoxes.size(), 1u);
    EXPECT_EQ(seam_.messageBoxes[0].text, "Exit/Keluar Brinsolate ?");
    EXPECT_TRUE(main.ACTIVE());
    EXPECT_TRUE(FocusReaches(main, W::kIdNewMember)) << "back on the button that had it: " << FocusDescription();
    PressKey(VK_TAB);
    EXPECT_TRUE(FocusReaches(main, W::kIdEditMember));

    // Configuration opened with the mouse, closed with Esc.
    While({WindowShown("Configuration"), [] { return PressKey(VK_ESCAPE); },
           testing::WaitUntil([] { return !WindowCaptioned("Configuration"); }, "Configuration closed")},
          [&] { testing::ClickWindow(::GetDlgItem(main.SurfaceHandle(), W::kIdConfiguration)); });
    EXPECT_TRUE(FocusReaches(main, W::kIdConfiguration)) << "the clicked button keeps the focus";
    PressKey(VK_TAB);
    EXPECT_TRUE(FocusReaches(main, W::kIdTypeOfPayment));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Exit/Keluar Brinsolate ?"});
}

// Enter runs the button with the focus, wherever the focus came from: the
// window's own first focus, the focus given back after a window over it
// closed, and Tab.
TEST_F(KeyboardFocus, EnterRunsTheFocusedButtonOfTheOperatorWindow) {
    W main;
    ASSERT_TRUE(main.INIT(nullptr));
    ShowAndWait(main);
    ASSERT_EQ(FocusedId(main), W::kIdConfiguration);
    const auto enterOpensConfiguration = [&](const char* focusFrom) {
        While({WindowShown("Configuration"), [] { return PressKey(VK_ESCAPE); },
               testing::WaitUntil([] { return !WindowCaptioned("Configuration"); }, "Configuration closed")},
              [] { PressKey(VK_RETURN); });
        EXPECT_TRUE(FocusReaches(main, W::kIdConfiguration)) << focusFrom << ": " << FocusDescription();
    };
    enterOpensConfiguration("the window's first focus");
    enterOpensConfiguration("the focus given back");
    PressKey(VK_TAB);
    ASSERT_TRUE(FocusReaches(main, W::kIdTypeOfPayment));
    PressKey(VK_UP);
    ASSERT_TRUE(FocusReaches(main, W::kIdConfiguration));
    enterOpensConfiguration("Up");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(KeyboardFocus, TheBalanceStationKeepsTheKeysAfterItsBalanceWindow) {
    WINSTARTING2 station;
    ASSERT_TRUE(station.INIT(nullptr));
    ShowAndWait(station);
    EXPECT_EQ(FocusedId(station), WINSTARTING2::kIdCheckBalance);
    // Enter on Check Balance: the balance window, closed with its button.
    While({WindowShown("Balance"),
           [] {
               ClickInWindow("Balance", WINSALDO::kIdClose)();  // once: a window that did not come failed its wait
               return true;
           }},
          [] { PressKey(VK_RETURN); });
    EXPECT_TRUE(FocusReaches(station, WINSTARTING2::kIdCheckBalance));
    PressKey(VK_TAB);
    EXPECT_TRUE(FocusReaches(station, WINSTARTING2::kIdExit));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace brinsolate::test
