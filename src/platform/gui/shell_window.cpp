#include "platform/gui/shell_window.h"

#include "platform/gui/app.h"

namespace brinsolate {

bool SHELLWINDOW::INIT(const WindowOwner& owner) {
    HWND ownerHandle = owner.Window() ? owner.Window()->HANDLE() : nullptr;
    if (!CreateFramed(owner, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, ownerHandle, 0)) return false;
    CLIENTCREATESTRUCT client{};
    client_ = ::CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0, 0, 0, HANDLE(),
                                nullptr, ::GetModuleHandleA(nullptr), &client);
    if (!client_) {
        DestroyHandle();
        return false;
    }
    App().SETMDICLIENTWINDOW(client_);
    return true;
}

// An MDI frame hands what it does not handle to DefFrameProc, which also
// keeps the client area sized to the frame.
LRESULT SHELLWINDOW::DEFAULT(const EVENT& e) {
    return ::DefFrameProcA(e.Handle(), client_, e.MESSAGE(), e.WPARAM(), e.LPARAM());
}

void SHELLWINDOW::Detached() {
    if (App().MdiClientWindow() == client_) App().SETMDICLIENTWINDOW(nullptr);
    client_ = nullptr;
    WINDOW::Detached();
}

DEFINE_CLASS(SHELLWINDOW)

}  // namespace brinsolate
