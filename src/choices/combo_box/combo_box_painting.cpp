// The combo box's flat look: the field, the drop button and the text.
#include "choices/buttons/button_paint.h"
#include "choices/combo_box/framework_combo_box.h"
#include "platform/gui/font.h"
#include "platform/win32/handles.h"
#include "windows/drawing/draw_text.h"

namespace brinsolate {
namespace {

constexpr int kButtonWidth = 16;

}  // namespace

// The state is read before the paint cycle starts; nothing is drawn without a device context.
void _COMBOBOX::DRAWCOMBOBOX() {
    const bool enabled = ISENABLE();
    const bool focused = ISGOTFOCUS();
    const std::string text = TEXTVALUE();
    const PaintCycle paint(HANDLE());
    HDC dc = paint.get();
    if (!dc) return;
    ::SetBkMode(dc, button_paint::kTransparentBackground);
    RECT field{};
    ::GetClientRect(HANDLE(), &field);
    // The field is shifted by the ADJUSTTOPRECT and ADJUSTBOTTOMRECT offsets before the frame is
    // drawn.
    field.top += ADJUSTTOPRECT;
    field.bottom += ADJUSTBOTTOMRECT;
    DRAWTEXTCONTROL(dc, field, enabled, READONLY(), BOTTOMLINE);

    // The drop button is 16 pixels wide at the right and sits one pixel inside the field
    // vertically.
    RECT button{field.right - kButtonWidth, field.top + 1, field.right, field.bottom - 1};
    UINT state = DFCS_SCROLLCOMBOBOX;
    // A dropped-down list shows the button pressed; otherwise a disabled control shows it
    // inactive.
    if (::SendMessageA(HANDLE(), CB_GETDROPPEDSTATE, 0, 0)) state |= DFCS_PUSHED;
    else if (!enabled) state |= DFCS_INACTIVE;
    ::DrawFrameControl(dc, &button, DFC_SCROLL, state);

    // The right inset of 19 clears the 16-pixel button plus 3 pixels.
    RECT textRect{field.left + 3, field.top + 3, field.right - 19, field.bottom - 3};
    if (focused) {
        ::FillRect(dc, &textRect, ::GetSysColorBrush(COLOR_HIGHLIGHT));
        ::DrawFocusRect(dc, &textRect);
    }
    textRect.top += 1;
    textRect.left += 2;
    if (HASSTYLEEX(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)) ::InflateRect(&textRect, -1, -1);

    HFONT font = FONT() && FONT()->HANDLE() ? FONT()->HANDLE() : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    if (!font) font = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    const SelectedObject selected(dc, font);
    COLORREF color = ::GetSysColor(COLOR_GRAYTEXT);
    // The colour is chosen in order: focused uses highlight text, enabled uses TEXTCOLOR, and
    // disabled uses grey text.
    if (focused) color = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    else if (enabled) color = TEXTCOLOR().Value();
    ::SetTextColor(dc, color);
    VODRAWTEXT(dc, text, textRect, DT_SINGLELINE | DT_VCENTER);
}

}  // namespace brinsolate
