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

// A dialog that records every menu command it receives, in order, and whether the most recent one
// came through an accelerator table.
class CommandDialog : public TESTDIALOG {
public:
    // Each command id is appended, but fromAccelerator is overwritten each time, so the flag
    // reflects only the last command.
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
    // The steps run in order while dialog.SHOW() spins its modal loop. First it waits for the
    // dialog to become active, then it sends Return and S through the dialog's table, and finally
    // it ends the dialog once both commands have arrived. The comma expression calls ENDDIALOG and
    // still yields true, so that step counts as done.
    testing::ModalScript script({
        [&] { return ::GetActiveWindow() == dialog.HANDLE(); },
        [] { return testing::PressKey(VK_RETURN, true); },
        [] { return testing::PressKey('S', true); },
        [&] { return dialog.commands.size() == 2 && (dialog.ENDDIALOG(0), true); },
    });
    // SHOW blocks in the modal loop until the last script step ends the dialog, so the checks
    // below run after the loop has returned.
    dialog.SHOW();
    EXPECT_TRUE(script.Finished());
    // The commands must arrive in key order, Return first and then S.
    EXPECT_EQ(dialog.commands, (std::vector<int>{11865, 11867}));
    EXPECT_TRUE(dialog.fromAccelerator);
    EXPECT_TRUE(owner.commands.empty()) << "the disabled owner's table is not used";
}

TEST(ApplicationLoop, QueueOnlyPassLeavesTheQuitMessageQueued) {
    ::PostQuitMessage(5);
    // With a pass count of 1, the loop only handles what is already queued. It returns 0 rather
    // than the quit code and leaves WM_QUIT queued, which PeekMessageA then removes, carrying the
    // exit code 5.
    EXPECT_EQ(ApplicationExec(1), 0);
    MSG msg{};
    ASSERT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 5u);
}

TEST(ApplicationLoop, RegisteredApplicationObjectTakesTheQueueOnlyPass) {
    struct CountingApp : APP {
        int seen = 0;
        // Counts only WM_APP messages and returns true for every message offered.
        bool BEFOREDISPATCH(HWND, UINT message, WPARAM, LPARAM) override {
            seen += message == WM_APP;
            return true;
        }
    } app;
    // The object is registered before the message is posted and unregistered right after the pass,
    // so nothing keeps pointing at this stack object once the test ends.
    SetAppObject_(&app);
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    ::PostMessageA(dialog.HANDLE(), WM_APP, 0, 0);
    ApplicationExec(1);
    SetAppObject_(nullptr);
    // Exactly one WM_APP was posted, so a count of 1 shows the registered object saw it exactly
    // once during the single pass.
    EXPECT_EQ(app.seen, 1);
}

// A hosted control's in-place active object that takes F5 for itself.
class FakeActiveObject : public IOleInPlaceActiveObject {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // A plain counter that never deletes anything; the test reads it to see the application take a
    // reference when the object is registered and drop it when it is removed.
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(++references); }
    ULONG STDMETHODCALLTYPE Release() override { return ULONG(--references); }
    HRESULT STDMETHODCALLTYPE GetWindow(HWND*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // Records the key of every message offered and claims only F5 with S_OK; any other key gets
    // S_FALSE, which leaves it to the rest of the loop.
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG msg) override {
        offered.push_back(msg->wParam);
        return msg->wParam == VK_F5 ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }

    int references = 1;
    std::vector<WPARAM> offered;
};

TEST(ApplicationLoop, HostedControlSeesKeystrokesBeforeTheAccelerators) {
    CommandDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    // F5 maps to command 4205 and F6 to 4206; because the control claims F5, only 4206 should
    // reach the dialog.
    ACCEL keys[] = {{FVIRTKEY, VK_F5, 4205}, {FVIRTKEY, VK_F6, 4206}};
    HACCEL table = ::CreateAcceleratorTableA(keys, 2);
    // Binds the table to the dialog's window for the loop. It is unbound at the end, before the
    // table is destroyed, so the loop never holds a destroyed table.
    App().SETACCEL2(table, dialog.HANDLE());
    FakeActiveObject control;
    App().SetInPlaceActiveObject(&control);
    // Registration adds one reference to the initial count of 1.
    EXPECT_EQ(control.references, 2);

    ::PostMessageA(dialog.HANDLE(), WM_KEYDOWN, VK_F5, 0);
    ::PostMessageA(dialog.HANDLE(), WM_APP, 0, 0);
    ::PostMessageA(dialog.HANDLE(), WM_KEYDOWN, VK_F6, 0);
    // A single pass handles all three posted messages; the WM_APP in the middle must not be
    // offered to the control, since it is not a keystroke.
    ApplicationExec(1);
    EXPECT_EQ(control.offered, (std::vector<WPARAM>{VK_F5, VK_F6})) << "keystrokes only";
    EXPECT_EQ(dialog.commands, (std::vector<int>{4206})) << "F5 was the control's";

    App().SetInPlaceActiveObject(nullptr);
    // Unregistering releases the reference and brings the count back to 1.
    EXPECT_EQ(control.references, 1);
    App().SETACCEL2(nullptr, nullptr);
    ::DestroyAcceleratorTable(table);
}

TEST(ShellWindow, ItsClientAreaIsTheLoopsMdiClientWhileItLives) {
    {
        SHELLWINDOW shell;
        ASSERT_TRUE(shell.INIT(nullptr));
        ASSERT_NE(shell.MdiClientHandle(), nullptr);
        EXPECT_EQ(App().MdiClientWindow(), shell.MdiClientHandle());
        EXPECT_EQ(::GetParent(shell.MdiClientHandle()), shell.HANDLE());
        EXPECT_TRUE(shell.ENDWINDOW());
        // After ENDWINDOW, the application no longer reports any MDI client.
        EXPECT_EQ(App().MdiClientWindow(), nullptr);
    }
    {
        // This shell is destroyed by its destructor without ENDWINDOW; the check after the block
        // shows that destruction alone also clears the application's MDI client.
        SHELLWINDOW shell;  // goes while still open
        ASSERT_TRUE(shell.INIT(nullptr));
    }
    EXPECT_EQ(App().MdiClientWindow(), nullptr);
}

}  // namespace
}  // namespace brinsolate::test
