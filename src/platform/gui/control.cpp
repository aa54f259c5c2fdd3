#include "platform/gui/control.h"

#include "platform/gui/brush.h"
#include "platform/gui/font.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/window.h"

namespace brinsolate {

CONTROL::CONTROL(WINDOW* owner, int id) : owner_(owner), id_(id) {
    if (HWND handle = owner ? ::GetDlgItem(owner->SurfaceHandle(), id) : nullptr) {
        Attach(handle);
        gui_detail::ControlMap().Bind(handle, this);
    }
}

CONTROL::CONTROL(WINDOW* owner, int id, POINT origin, DIMENSION size, const char* win32Class, DWORD style,
                 DWORD exStyle)
    : owner_(owner), id_(id), createdInCode_(true) {
    if (!owner || !owner->SurfaceHandle()) return;
    HWND surface = owner->SurfaceHandle();
    RECT client{};
    ::GetClientRect(surface, &client);
    const ::POINT topLeft = TopLeftFromOrigin(client.bottom, origin, size.HEIGHT);
    HWND handle = ::CreateWindowExA(exStyle, win32Class, "", style | WS_CHILD, topLeft.x, topLeft.y, size.WIDTH,
                                    size.HEIGHT, surface, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                    ::GetModuleHandleA(nullptr), nullptr);
    if (!handle) return;
    ::SendMessageA(handle, WM_SETFONT, ::SendMessageA(surface, WM_GETFONT, 0, 0), FALSE);  // the form's font
    Attach(handle);
    gui_detail::ControlMap().Bind(handle, this);
}

CONTROL::~CONTROL() {
    HWND handle = HANDLE();
    Detach();
    if (createdInCode_ && handle) ::DestroyWindow(handle);
}

void CONTROL::Detached() { gui_detail::ControlMap().Unbind(HANDLE()); }

void CONTROL::HyperLabel(HYPERLABEL label) {
    hyperLabel_ = std::move(label);
    if (!hyperLabel_.CAPTION.empty()) CAPTION(hyperLabel_.CAPTION);
}

void CONTROL::CAPTION(const std::string& text) { ::SetWindowTextA(HANDLE(), text.c_str()); }

void CONTROL::BACKGROUND(std::shared_ptr<class BRUSH> brush) {
    background_ = std::move(brush);
    ::InvalidateRect(HANDLE(), nullptr, TRUE);
}

void CONTROL::FONT(std::shared_ptr<class FONT> font) {
    font_ = std::move(font);
    ::SendMessageA(HANDLE(), WM_SETFONT, reinterpret_cast<WPARAM>(font_ ? font_->HANDLE() : nullptr), TRUE);
}

LRESULT CONTROL::DISPATCH(EVENT& e) {
    if (e.MESSAGE() == WM_CONTEXTMENU && contextMenu_ && owner_) {
        owner_->TrackContextMenu(contextMenu_, this, e.LPARAM());
        return 0;
    }
    return MessageTarget::DISPATCH(e);
}

std::optional<LRESULT> CONTROL::Reflected(const EVENT& notification) {
    const UINT message = notification.MESSAGE();
    if (background_ && message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        ::SetBkColor(reinterpret_cast<HDC>(notification.WPARAM()), background_->COLOR());
        return reinterpret_cast<LRESULT>(background_->HANDLE());
    }
    return std::nullopt;
}

}  // namespace brinsolate
