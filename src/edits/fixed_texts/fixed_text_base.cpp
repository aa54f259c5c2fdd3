/*
 * Implements the framework's base static text. The constructors add the requested styles and
 * record the base caption. DISPATCH hands WM_PAINT and WM_ENABLE to the frame painting while
 * border_ is set. The caption setters keep baseCaption_ and englishCaption_, so REFRESHCAPTION can
 * switch between them. DRAWBORDER does all its drawing inside one PaintCycle: background, black
 * rectangle, then caption.
 */
#include "edits/fixed_texts/fixed_text_base.h"

#include "edits/fixed_texts/text_painting.h"
#include "platform/gui/brush.h"
#include "platform/gui/font.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

// The bits are ORed into the existing extended style. SWP_FRAMECHANGED makes Windows recompute the
// frame, so an edge such as WS_EX_CLIENTEDGE appears. A null window or a zero mask does nothing.
void AddExtendedStyle(HWND window, DWORD exStyle) {
    if (!window || !exStyle) return;
    ::SetWindowLongPtrA(window, GWL_EXSTYLE, ::GetWindowLongPtrA(window, GWL_EXSTYLE) | LONG_PTR(exStyle));
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Uses the control's own font when set, else the stock GUI font, and the system font if that stock
// object is not available.
HGDIOBJ FrameFont(const std::shared_ptr<FONT>& font) {
    if (font) return font->HANDLE();
    if (HGDIOBJ gui = ::GetStockObject(DEFAULT_GUI_FONT)) return gui;
    return ::GetStockObject(SYSTEM_FONT);
}

// colorIndex is a system colour index such as COLOR_BTNTEXT. DT_VCENTER centres vertically only
// together with DT_SINGLELINE.
void DrawFrameCaption(HDC dc, const std::string& text, RECT area, int colorIndex) {
    ::SetTextColor(dc, ::GetSysColor(colorIndex));
    ::DrawTextA(dc, text.c_str(), int(text.size()), &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

_FIXEDTEXT::_FIXEDTEXT(WINDOW* oOwner, int xID, DWORD kStyle, DWORD kExStyle) : FIXEDTEXT(oOwner, xID) {
    if (kStyle) SETSTYLE(kStyle, true);
    AddExtendedStyle(HANDLE(), kExStyle);
    LUSEDRAWTEXT(false);
    // The dialog manager turns an item's WS_BORDER into WS_EX_CLIENTEDGE.
    border_ = HASSTYLE(WS_BORDER) || HASSTYLEEX(WS_EX_CLIENTEDGE);
    // Starts as the template's text, so REFRESHCAPTION has a base caption to return to.
    baseCaption_ = CAPTION();
}

// SS_LEFT is always added, and border_ keeps its default false here.
_FIXEDTEXT::_FIXEDTEXT(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                       DWORD kStyle, DWORD kExStyle)
    : FIXEDTEXT(oOwner, xID, oPoint, oDimension, cText, SS_LEFT | kStyle, kExStyle), baseCaption_(cText) {
    LUSEDRAWTEXT(false);
}

LRESULT _FIXEDTEXT::DISPATCH(EVENT& oEvent) {
    if (border_ && oEvent.MESSAGE() == WM_PAINT) {
        DRAWBORDER();
        return 0;
    }
    // Painting on WM_ENABLE itself would draw into an empty update region:
    // the new look is asked for instead.
    if (border_ && oEvent.MESSAGE() == WM_ENABLE) {
        ::InvalidateRect(HANDLE(), nullptr, FALSE);
        return 0;
    }
    return FIXEDTEXT::DISPATCH(oEvent);
}

void _FIXEDTEXT::DRAWBORDER() {
    HWND handle = HANDLE();
    // Declared first, so it is destroyed after both SelectedObject guards below.
    const PaintCycle paint(handle);
    HDC dc = paint.get();
    RECT area{};
    ::GetClientRect(handle, &area);
    ::SetBkMode(dc, fixed_texts::kTransparentBackground);
    if (BACKGROUND()) ::FillRect(dc, &area, BACKGROUND()->HANDLE());
    {
        const SelectedObject pen(dc, ::GetStockObject(BLACK_PEN));
        ::MoveToEx(dc, area.left, area.top, nullptr);
        ::LineTo(dc, area.left, area.bottom - 1);
        ::LineTo(dc, area.right - 1, area.bottom - 1);
        ::LineTo(dc, area.right - 1, area.top);
        ::LineTo(dc, area.left, area.top);
    }
    const SelectedObject font(dc, FrameFont(FONT()));
    const std::string text = CAPTION();
    if (ISENABLE()) {
        DrawFrameCaption(dc, text, area, COLOR_BTNTEXT);
    } else {
        // Disabled caption: a highlight copy one pixel down and right, then a shadow copy on top,
        // which gives the embossed look.
        RECT raised = area;
        ::OffsetRect(&raised, 1, 1);
        DrawFrameCaption(dc, text, raised, COLOR_BTNHIGHLIGHT);
        DrawFrameCaption(dc, text, area, COLOR_BTNSHADOW);
    }
}

void _FIXEDTEXT::CAPTION(const std::string& cText) {
    // Shown even while the language is English; REFRESHCAPTION decides again later.
    baseCaption_ = cText;
    FIXEDTEXT::CAPTION(cText);
}

std::string _FIXEDTEXT::CAPENGLISH(const std::string& cText) {
    englishCaption_ = cText;
    // Shown only while the language is English; the argument is returned as given.
    if (fixed_texts::EnglishTexts()) FIXEDTEXT::CAPTION(cText);
    return cText;
}

void _FIXEDTEXT::REFRESHCAPTION() {
    // An English language with no English caption falls back to the base caption.
    const bool english = fixed_texts::EnglishTexts() && !englishCaption_.empty();
    FIXEDTEXT::CAPTION(english ? englishCaption_ : baseCaption_);
}

DEFINE_CLASS(_FIXEDTEXT)

}  // namespace brinsolate
