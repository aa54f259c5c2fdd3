/*
 * Builds the visible, modeless host window with its application object installed, and gives the
 * tests helpers to pump messages, find the active dialog by its caption, and queue focus and key
 * steps for a ModalScript. The scope installs the application object before it creates the window.
 */
#include "devices_controls_host.h"

#include <string>

namespace brinsolate::test {

bool DEVICESCONTROLSHOST::Create() {
    PREINIT();
    if (!INIT(nullptr, "DevicesControlsHost", false)) return false;
    POSTINIT();
    SHOW();
    ::SetForegroundWindow(HANDLE());
    return true;
}

DevicesControlsHostScope::DevicesControlsHostScope() {
    // The object is installed before `window.Create()`. The destructor body clears it before the
    // members are destroyed, window first and then app.
    SetAppObject_(&app);
    window.Create();
}

DevicesControlsHostScope::~DevicesControlsHostScope() { SetAppObject_(nullptr); }

void SettleDevicesHost(unsigned milliseconds) { testing::PumpFor(milliseconds); }

HWND ActiveDialogTitled(const char* title) {
    HWND active = ::GetActiveWindow();
    char caption[64]{};
    ::GetWindowTextA(active, caption, sizeof caption);
    return std::string(caption) == title ? active : nullptr;
}

void AddKeysOnControl(std::vector<testing::ModalScript::Step>& steps, const char* title, int controlId,
                      const std::vector<WORD>& keys) {
    steps.push_back([title, controlId] {
        HWND dialog = ActiveDialogTitled(title);
        if (!dialog) return false;
        HWND control = ::GetDlgItem(dialog, controlId);
        // The step succeeds only once the focus has been seen on the control; otherwise it asks
        // for the focus and is retried.
        if (::GetFocus() == control) return true;
        ::SetFocus(control);
        return false;
    });
    for (WORD key : keys) {
        steps.push_back([key] { return testing::PressKey(key); });
        steps.push_back([since = DWORD(0)]() mutable {
            // The `| 1` keeps `since` from being 0 again. The step waits at least 40 ms, and until
            // no key messages remain queued.
            if (since == 0) since = ::GetTickCount() | 1;
            return ::GetTickCount() - since >= 40 && HIWORD(::GetQueueStatus(QS_KEY)) == 0;
        });
    }
}

DEFINE_CLASS(DEVICESCONTROLSHOST)

}  // namespace brinsolate::test
