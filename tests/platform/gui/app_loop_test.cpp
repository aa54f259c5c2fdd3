// The application's loop: queue-only passes, the registered application
// object, accelerators of the active window, and a shell window's MDI client.
#include <gtest/gtest.h>

#include "platform/gui/accelerator.h"
#include "platform/gui/app.h"
#include "platform/gui/shell_window.h"
#include "platform/gui/testing/modal_script.h"
#include "test_windows.h"

namespace brinsolate::test {
namespace {

class CommandDialog : public TESTDIALOG {
public:
    void MENUCOMMAND(MENUCOMMANDEVENT& e) override {
        commands.push_back(e.ITEMID());
        fromAccelerator = e.FromAccelerator();
    }
    std::vector<int> commands;
    bool fromAccelerator = false;
};

TEST(ApplicationLoop, ActiveWindowsAcceleratorGivesMenuCommands) {
    CommandDialog owner;
    ASSERT_TRUE(owner.Create(nullptr, false));
    owner.ACCELERATOR(std::make_shared<ACCELERATOR>("StandardAccelerators"));
    owner.SHOW();
    CommandDialog dialog;  // the modal loop translates for the active window
    ASSERT_TRUE(dialog.Create(&owner, true));
    dialog.ACCELERATOR(std::make_shared<ACCELERATOR>("StandardAccelerators"));
    testing::ModalScript script({
        [&] { return ::GetActiveWindow() == dialog.HANDLE(); },
        [] { return testing::PressKey(VK_RETURN, true); },
        [] { return testing::PressKey('S', true); },
        [&] { return dialog.commands.size() == 2 && (dialog.ENDDIALOG(0), true); },
    });
    dialog.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(dialog.commands, (std::vector<int>{11865, 11867}));
    EXPECT_TRUE(dialog.fromAccelerator);
    EXPECT_TRUE(owner.commands.empty()) << "the disabled owner's table is not used";
}

TEST(ApplicationLoop, QueueOnlyPassLeavesTheQuitMessageQueued) {
    ::PostQuitMessage(5);
    EXPECT_EQ(ApplicationExec(1), 0);
    MSG msg{};
    ASSERT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 5u);
}

TEST(ApplicationLoop, RegisteredApplicationObjectTakesTheQueueOnlyPass) {
    struct CountingApp : APP {
        int seen = 0;
        bool BEFOREDISPATCH(HWND, UINT message, WPARAM, LPARAM) override {
            seen += message == WM_APP;
            return true;
        }
    } app;
    SetAppObject_(&app);
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    ::PostMessageA(dialog.HANDLE(), WM_APP, 0, 0);
    ApplicationExec(1);
    SetAppObject_(nullptr);
    EXPECT_EQ(app.seen, 1);
}

TEST(ShellWindow, ItsClientAreaIsTheLoopsMdiClientWhileItLives) {
    {
        SHELLWINDOW shell;
        ASSERT_TRUE(shell.INIT(nullptr));
        ASSERT_NE(shell.MdiClientHandle(), nullptr);
        EXPECT_EQ(App().MdiClientWindow(), shell.MdiClientHandle());
        EXPECT_EQ(::GetParent(shell.MdiClientHandle()), shell.HANDLE());
        EXPECT_TRUE(shell.ENDWINDOW());
        EXPECT_EQ(App().MdiClientWindow(), nullptr);
    }
    {
        SHELLWINDOW shell;  // goes while still open
        ASSERT_TRUE(shell.INIT(nullptr));
    }
    EXPECT_EQ(App().MdiClientWindow(), nullptr);
}

}  // namespace
}  // namespace brinsolate::test
