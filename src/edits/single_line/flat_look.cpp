// The flat and bottom-line look of the single-line edit: the framework
// paints background, frame or line and text itself.
#include <string>

#include "edits/single_line/single_line_edit.h"
#include "platform/gui/font.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

// SetBkMode's TRANSPARENT and OPAQUE (the macros give way to the system's names).
constexpr int kTransparentMode = 1;
constexpr int kOpaqueMode = 2;

// The text as the edit would show it: a password edit shows its mask
// character (or "*" when it has none) in place of each character.
std::string ShownText(HWND edit, const std::string& text) {
    if (!(::GetWindowLongPtrA(edit, GWL_STYLE) & ES_PASSWORD)) return text;
    const auto mask = char(::SendMessageA(edit, EM_GETPASSWORDCHAR, 0, 0));
    return std::string(text.size(), mask ? mask : '*');
}

UINT FlatTextFormat(const _SINGLELINEEDIT& edit, RECT& rect) {
    if (edit.HASSTYLE(ES_CENTER)) return DT_SINGLELINE | DT_CENTER;
    if (edit.HASSTYLE(ES_RIGHT)) {
        rect.right -= 1;
        return DT_SINGLELINE | DT_RIGHT;
    }
    return DT_SINGLELINE | DT_LEFT;
}

HGDIOBJ EditFont(const _SINGLELINEEDIT& edit) {
    if (edit.FONT()) return edit.FONT()->HANDLE();
    HGDIOBJ font = ::GetStockObject(DEFAULT_GUI_FONT);
    return font ? font : ::GetStockObject(SYSTEM_FONT);
}

}  // namespace

void _SINGLELINEEDIT::DRAWSINGLELINEEDIT() {
    const bool enabled = ISENABLE();
    const std::string text = ShownText(HANDLE(), CURRENTTEXT());
    const PaintCycle paint(HANDLE());
    const HDC dc = paint.get();
    ::SetBkMode(dc, kTransparentMode);
    RECT rect{};
    ::GetClientRect(HANDLE(), &rect);
    // The bottom line lies just below the field it is given: one row up, so
    // it falls on the edit's last row rather than outside its client area.
    RECT field = rect;
    if (bottomLine_) --field.bottom;
    DRAWTEXTCONTROL(dc, field, enabled, READONLY(), bottomLine_);
    if (HASSTYLEEX(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)) ::InflateRect(&rect, -1, -1);
    const UINT format = FlatTextFormat(*this, rect);
    const SelectedObject font(dc, EditFont(*this));
    if (GOTFOCUS()) {
        ::SetBkMode(dc, kOpaqueMode);
        const COLORREF previous = ::SetBkColor(dc, ::GetSysColor(COLOR_HIGHLIGHT));
        ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
        ::DrawTextA(dc, text.c_str(), int(text.size()), &rect, format);
        ::SetBkMode(dc, kTransparentMode);
        ::SetBkColor(dc, previous);
    } else {
        ::SetTextColor(dc, enabled ? TEXTCOLOR().Value() : ::GetSysColor(COLOR_GRAYTEXT));
        ::DrawTextA(dc, text.c_str(), int(text.size()), &rect, format);
    }
}

void _SINGLELINEEDIT::CLRDISABLE() {
    TEXTCOLOR(COLOR::FromColorRef(1));
    SETSTYLE(WS_DISABLED | ES_READONLY, true);
}

void _SINGLELINEEDIT::CLRENABLE() {
    TEXTCOLOR(COLOR::FromColorRef(0));
    SETSTYLE(WS_DISABLED | ES_READONLY, false);
}

void _SINGLELINEEDIT::HIDE() {
    SINGLELINEEDIT::HIDE();
    if (bottomLine_ && OWNER()) ::InvalidateRect(OWNER()->SurfaceHandle(), nullptr, FALSE);
}

}  // namespace brinsolate
