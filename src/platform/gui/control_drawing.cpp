// The drawing services of owner-drawn text fields, buttons and check boxes.
#include "platform/gui/brush.h"
#include "platform/gui/control.h"
#include "platform/win32/handles.h"

namespace brinsolate {

// With lBottomLine the field is filled, and underlined only when enabled. Otherwise an enabled
// field gets a black-framed rectangle and a disabled one just a fill. Without a BACKGROUND brush,
// an editable enabled field uses the window colour and any other field the button face.
void CONTROL::DRAWTEXTCONTROL(HDC hDC, const RECT& rect, bool lEnabled, bool lReadOnly, bool lBottomLine) const {
    RECT field = rect;
    HBRUSH brush = BACKGROUND() ? BACKGROUND()->HANDLE()
                                : ::GetSysColorBrush(lEnabled && !lReadOnly ? COLOR_WINDOW : COLOR_BTNFACE);
    // The black pen draws both the underline and the rectangle's frame.
    const SelectedObject selectedPen(hDC, ::GetStockObject(BLACK_PEN));
    if (lBottomLine) {
        ::FillRect(hDC, &field, brush);
        if (lEnabled) {
            ::MoveToEx(hDC, field.left, field.bottom, nullptr);
            ::LineTo(hDC, field.right, field.bottom);
        }
    } else if (lEnabled) {
        // Rectangle fills its interior with the selected brush, so the field's brush is selected
        // for it.
        const SelectedObject selectedBrush(hDC, brush);
        ::Rectangle(hDC, field.left, field.top, field.right, field.bottom);
    } else {
        ::FillRect(hDC, &field, brush);
    }
}

void CONTROL::DRAWTEXTDISABLE(HDC hDC, const RECT& rect, const std::string& cText, UINT nFormat) const {
    // Without DT_MODIFYSTRING: an ellipsis written into the caller's text would run past its end.
    const UINT format = nFormat & ~UINT(DT_MODIFYSTRING);
    // A highlight copy is drawn one pixel down and right, then the grey copy at the original place
    // over it, which gives the engraved look.
    RECT place = rect;
    ::OffsetRect(&place, 1, 1);
    ::SetTextColor(hDC, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    ::DrawTextA(hDC, cText.c_str(), int(cText.size()), &place, format);
    ::OffsetRect(&place, -1, -1);
    ::SetTextColor(hDC, ::GetSysColor(COLOR_GRAYTEXT));
    ::DrawTextA(hDC, cText.c_str(), int(cText.size()), &place, format);
}

}  // namespace brinsolate
