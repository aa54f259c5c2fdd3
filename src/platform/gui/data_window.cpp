#include "platform/gui/data_window.h"

#include "platform/gui/control.h"
#include "platform/gui/form_surface.h"
#include "platform/gui/win32_class.h"

namespace brinsolate {
namespace {

// The room the frame's shown status bars take along its bottom (the window
// itself may still be hidden, so the style bit tells).
int StatusBarsHeight(HWND frame) {
    int height = 0;
    for (HWND child = ::GetWindow(frame, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if ((::GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE) && IsClass(child, STATUSCLASSNAMEA))
            height += WindowSize(child).HEIGHT;
    return height;
}

}  // namespace

DATAWINDOW::DATAWINDOW() = default;

// The surface and frame go before the data window's own handle: they are
// its children and are destroyed with it, but their objects are freed here.
DATAWINDOW::~DATAWINDOW() {
    DestroyHandle();
    statusBar_.reset();
    surface_.reset();
    frame_.reset();
}

bool DATAWINDOW::INIT(const WindowOwner& owner, const RESOURCEID& resource, int nCtlID) {
    WINDOW* ownerWindow = owner.Window();
    const bool embedded = nCtlID != 0 && ownerWindow;
    const DWORD style = embedded ? WS_CHILD | WS_CLIPCHILDREN : WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    HWND parent = ownerWindow ? (embedded ? ownerWindow->SurfaceHandle() : ownerWindow->HANDLE()) : nullptr;
    if (!CreateFramed(owner, style, embedded ? WS_EX_CONTROLPARENT : 0, parent, nCtlID)) return false;

    frame_ = std::make_unique<FORMFRAME_>();
    surface_ = std::make_unique<FORMDIALOGWINDOW_>();
    if (!frame_->INIT(*this) || !surface_->INIT(*frame_, *this, resource)) {
        DestroyHandle();
        return false;
    }
    // The window takes the form's caption and fits its client area to the form.
    CAPTION(surface_->CAPTION());
    RECT form{};
    ::GetWindowRect(surface_->HANDLE(), &form);
    RECT outer{0, 0, form.right - form.left, form.bottom - form.top};
    ::AdjustWindowRectEx(&outer, DWORD(::GetWindowLongPtrA(HANDLE(), GWL_STYLE)), FALSE,
                         DWORD(::GetWindowLongPtrA(HANDLE(), GWL_EXSTYLE)));
    ::SetWindowPos(HANDLE(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

HWND DATAWINDOW::SurfaceHandle() const { return surface_ ? surface_->HANDLE() : nullptr; }

bool DATAWINDOW::CHECKKEYEVENT(int nMessage, int64_t nWParam, int64_t) {
    const bool held = (::GetKeyState(VK_CONTROL) & 0x8000) || (::GetKeyState(VK_SHIFT) & 0x8000);
    if (nMessage != WM_KEYDOWN || nWParam != VK_INSERT || held) return false;
    // The window's add handlers, by their button names.
    for (const Symbol hook : {"BUTTONTAMBAH"_sym, "BROWSERTAMBAH"_sym}) {
        if (IsMethod(hook)) {
            Send(hook);
            return true;
        }
    }
    return false;
}

LRESULT DATAWINDOW::DISPATCH(EVENT& e) {
    switch (e.MESSAGE()) {
        case WM_SIZE:
            // Minimised, the client area is empty: the layout waits for the restore.
            if (e.WPARAM() != SIZE_MINIMIZED) LayOutClient();
            break;
        case WM_CANCELMODE:  // sent first to a window that a modal box or dialog disables
            RememberFocus();
            break;
        case WM_ACTIVATE: {
            // Sent before the focus leaves, so the focus is still ours here.
            if (LOWORD(e.WPARAM()) == WA_INACTIVE) {
                RememberFocus();
                break;
            }
            const LRESULT result = WINDOW::DISPATCH(e);
            if (!HIWORD(e.WPARAM())) RestoreFocus();
            return result;
        }
    }
    return WINDOW::DISPATCH(e);
}

void DATAWINDOW::RememberFocus() {
    HWND focus = ::GetFocus();
    if (focus && (focus == HANDLE() || ::IsChild(HANDLE(), focus))) focused_ = focus;
}

void DATAWINDOW::RestoreFocus() {
    // A control focused meanwhile keeps it; the window itself has it when
    // activation gave it the focus, or when it was given the focus on purpose
    // before it lost it (then it keeps it).
    HWND focus = ::GetFocus();
    if (focus && focus != HANDLE() && ::IsChild(HANDLE(), focus)) return;
    if (focused_ == HANDLE() && focus == HANDLE()) return;
    HWND target = focused_;
    if (!target || target == HANDLE() || !::IsChild(HANDLE(), target) || !::IsWindowVisible(target) ||
        !::IsWindowEnabled(target))
        target = SurfaceHandle() ? ::GetNextDlgTabItem(SurfaceHandle(), nullptr, FALSE) : nullptr;
    if (target) ::SetFocus(target);
}

void DATAWINDOW::LayOutClient() {
    if (!frame_ || !frame_->HANDLE()) return;
    // The frame fills the client area, the surface the frame above its
    // status bars, so controls aligned to the surface follow the window; a
    // status bar places itself at the frame's bottom.
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    ::MoveWindow(frame_->HANDLE(), 0, 0, client.right, client.bottom, TRUE);
    if (surface_ && surface_->HANDLE())
        ::MoveWindow(surface_->HANDLE(), 0, 0, client.right, client.bottom - StatusBarsHeight(frame_->HANDLE()), TRUE);
    if (statusBar_) ::SendMessageA(statusBar_->HANDLE(), WM_SIZE, 0, 0);
}

DEFINE_CLASS(DATAWINDOW)

}  // namespace brinsolate
