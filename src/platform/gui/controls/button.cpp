#include "platform/gui/controls/button.h"

#include "platform/gui/bitmap.h"
#include "platform/gui/icon.h"

namespace brinsolate {

BUTTON::BUTTON(WINDOW* owner, int id, POINT origin, DIMENSION size, const std::string& text, DWORD style)
    : TEXTCONTROL(owner, id, origin, size, "Button", style | WS_VISIBLE) {
    CAPTION(text);
}

void BUTTON::IMAGE(std::shared_ptr<VOBJECT> image) {
    // A picture whose resource was missing counts as none.
    const auto* bitmap = dynamic_cast<const BITMAP*>(image.get());
    if (bitmap && !bitmap->HANDLE()) bitmap = nullptr;
    const auto* icon = dynamic_cast<const ICON*>(image.get());
    if (icon && !icon->HANDLE()) icon = nullptr;
    LONG_PTR style = ::GetWindowLongPtrA(HANDLE(), GWL_STYLE) & ~LONG_PTR(BS_BITMAP | BS_ICON);
    if (bitmap) {
        ::SetWindowLongPtrA(HANDLE(), GWL_STYLE, style | BS_BITMAP);
        ::SendMessageA(HANDLE(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap->HANDLE()));
    } else if (icon) {
        ::SetWindowLongPtrA(HANDLE(), GWL_STYLE, style | BS_ICON);
        ::SendMessageA(HANDLE(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon->HANDLE()));
    } else {
        ::SendMessageA(HANDLE(), BM_SETIMAGE, IMAGE_BITMAP, 0);
        ::SetWindowLongPtrA(HANDLE(), GWL_STYLE, style);
        image.reset();
    }
    // The old picture may go only once the button no longer shows it.
    image_ = std::move(image);
    ::InvalidateRect(HANDLE(), nullptr, TRUE);
}

LRESULT BUTTON::DISPATCH(EVENT& e) {
    toolTip_.Relay(e);
    if (e.MESSAGE() != WM_SETFOCUS && e.MESSAGE() != WM_KILLFOCUS) return TEXTCONTROL::DISPATCH(e);
    const LRESULT result = TEXTCONTROL::DISPATCH(e);
    // The focus event reads gained or lost from the edit codes, as for edits.
    FOCUSCHANGEEVENT change(e, this, HANDLE(), e.MESSAGE() == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
    FOCUSCHANGE(change);
    return result;
}

DEFINE_CLASS(BUTTON)
DECLARE_ACCESSES(BUTTON, TOOLTIPTEXT)

}  // namespace brinsolate
