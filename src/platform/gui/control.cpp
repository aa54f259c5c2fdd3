/*
 * Binds a CONTROL object to a window, either an item found in the owner's dialog template or one
 * created in code, and records it in the control map so the object sees its messages. Brush, text
 * colour and font are kept on the object. The colours are applied when the owner reflects
 * WM_CTLCOLOR* messages through Reflected. DISPATCH swallows value-changing input for read-only
 * controls and opens the context menu before handing messages on to MessageTarget. Detached undoes
 * the map binding and the alignment, and the destructor destroys only windows the object created
 * itself.
 */
#include "platform/gui/control.h"

#include "platform/gui/brush.h"
#include "platform/gui/font.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/window.h"
#include "platform/runtime/value_text.h"

namespace brinsolate {

CONTROL::CONTROL(WINDOW* owner, int id) : owner_(owner), id_(id) {
    // A null owner or a missing template item leaves the control unattached, with a null HANDLE
    // and no map entry.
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
    // ORIGIN is the bottom-left corner on the owner's canvas, so the client height is needed to
    // turn it into Win32's top-left position.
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
    // Detach runs first, so Detached unbinds the handle while the window still exists; windows
    // bound from the template are not destroyed here.
    Detach();
    if (createdInCode_ && handle) ::DestroyWindow(handle);
}

void CONTROL::Detached() {
    if (owner_) owner_->AlignControl(*this, 0);  // a control without a window follows nothing
    gui_detail::ControlMap().Unbind(HANDLE());
}

void CONTROL::OWNERALIGNMENT(int alignment) {
    if (owner_) owner_->AlignControl(*this, alignment);
}

void CONTROL::HyperLabel(HYPERLABEL label) {
    hyperLabel_ = std::move(label);
    // An empty caption in the label keeps the window text the control already has.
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

Value CONTROL::VALUE() const { return Value(CAPTION()); }

void CONTROL::VALUE(const Value& value) { CAPTION(value.IsNil() ? std::string() : ValueText(value)); }

COLOR CONTROL::TEXTCOLOR() const {
    return textColor_ ? *textColor_ : COLOR::FromColorRef(::GetSysColor(COLOR_WINDOWTEXT));
}

void CONTROL::TEXTCOLOR(const class COLOR& color) {
    textColor_ = color;
    ::InvalidateRect(HANDLE(), nullptr, TRUE);
}

void CONTROL::SETSTYLE(DWORD style, bool enable) {
    HWND handle = HANDLE();
    if (!handle) return;
    // Here enable TRUE means disabled, so EnableWindow gets !enable; WS_DISABLED is then masked
    // out of the bits written to the style.
    if (style & WS_DISABLED) ::EnableWindow(handle, !enable);
    const LONG_PTR current = ::GetWindowLongPtrA(handle, GWL_STYLE);
    const LONG_PTR bits = LONG_PTR(style & ~DWORD(WS_DISABLED));
    ::SetWindowLongPtrA(handle, GWL_STYLE, enable ? (current | bits) : (current & ~bits));
    ::SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ::InvalidateRect(handle, nullptr, TRUE);
}

namespace {

// Input that would change a control's value: typed keys and clicks. Tab and
// the dialog keys are taken by the dialog manager before they get here.
bool ChangesValue(UINT message) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEWHEEL: return true;
        default: return false;
    }
}

}  // namespace

LRESULT CONTROL::DISPATCH(EVENT& e) {
    // A left click still moves the focus to the read-only control, but the input ends here with 0
    // and never reaches the window procedure.
    if (readOnly_ && ChangesValue(e.MESSAGE())) {
        if (e.MESSAGE() == WM_LBUTTONDOWN) ::SetFocus(HANDLE());
        return 0;
    }
    // This needs both a menu and an owner; without either, the right click goes on to the default
    // handling.
    if (e.MESSAGE() == WM_CONTEXTMENU && contextMenu_ && owner_) {
        owner_->TrackContextMenu(contextMenu_, this, e.LPARAM());
        return 0;
    }
    return MessageTarget::DISPATCH(e);
}

std::optional<LRESULT> CONTROL::Reflected(const EVENT& notification) {
    const UINT message = notification.MESSAGE();
    // Only the WM_CTLCOLOR* range is handled, and only once a brush or text colour is set;
    // otherwise nothing is answered and the owner's hooks run.
    if (message < WM_CTLCOLORMSGBOX || message > WM_CTLCOLORSTATIC || !(background_ || textColor_)) return std::nullopt;
    HDC dc = reinterpret_cast<HDC>(notification.WPARAM());
    if (textColor_) ::SetTextColor(dc, textColor_->Value());
    if (background_) {
        ::SetBkColor(dc, background_->COLOR());
        // The returned brush must outlive the painting; background_ holds it for as long as the
        // control keeps this brush.
        return reinterpret_cast<LRESULT>(background_->HANDLE());
    }
    // The system's background, as the default handling would paint it; it
    // would also reset the text colour, so the answer is given here.
    const int face = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX ? COLOR_WINDOW : COLOR_BTNFACE;
    ::SetBkColor(dc, ::GetSysColor(face));
    return reinterpret_cast<LRESULT>(::GetSysColorBrush(face));
}

// Registers the class and the properties that the forms can reach by name.
DEFINE_CLASS(CONTROL)
DECLARE_ACCESSES(CONTROL, OWNER, CONTROLID, NAMESYM, CAPTION, ISVISIBLE, NAME, VALUE)

}  // namespace brinsolate
