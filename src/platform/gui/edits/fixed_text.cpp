/*
 * Builds the static text and, while LUSEDRAWTEXT is on, paints it in place of the Win32 static:
 * DISPATCH sends WM_PAINT to PaintText, which asks the parent for a brush with WM_CTLCOLORSTATIC
 * and draws the caption inset by MARGIN with flags from the window's current style. Changing
 * either setting invalidates the whole client area, so the next paint uses it.
 */
#include "platform/gui/edits/fixed_text.h"

#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

// DrawText flags for the alignment styles of a static.
UINT StaticTextFormat(DWORD style) {
    UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER; break;
    case SS_RIGHT: format |= DT_RIGHT; break;
    default: break;
    }
    // DrawText centres vertically only on a single line, so word breaking is given up here.
    if (style & SS_CENTERIMAGE) return format | DT_VCENTER | DT_SINGLELINE;
    // SS_LEFTNOWORDWRAP keeps one line; every other style wraps at words.
    return (style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP ? format | DT_SINGLELINE : format | DT_WORDBREAK;
}

}  // namespace

FIXEDTEXT::FIXEDTEXT(WINDOW* owner, int id, POINT origin, DIMENSION size, const std::string& text, DWORD style,
                     DWORD exStyle)
    : TEXTCONTROL(owner, id, origin, size, "STATIC", style, exStyle) {
    CAPTION(text);
}

void FIXEDTEXT::LUSEDRAWTEXT(bool useDrawText) {
    useDrawText_ = useDrawText;
    ::InvalidateRect(HANDLE(), nullptr, TRUE);
}

void FIXEDTEXT::MARGIN(int margin) {
    margin_ = margin;
    ::InvalidateRect(HANDLE(), nullptr, TRUE);
}

// Read from the live window style, so a style changed after creation counts at the next paint.
UINT FIXEDTEXT::TextFormat() const { return StaticTextFormat(DWORD(::GetWindowLongPtrA(HANDLE(), GWL_STYLE))); }

LRESULT FIXEDTEXT::DISPATCH(EVENT& e) {
    if (!useDrawText_ || e.MESSAGE() != WM_PAINT) return TEXTCONTROL::DISPATCH(e);
    PaintText();
    return 0;
}

void FIXEDTEXT::PaintText() {
    HWND handle = HANDLE();
    const PaintCycle paint(handle);
    HDC dc = paint.get();
    RECT area{};
    ::GetClientRect(handle, &area);
    // The owner answers the colours as for the Win32 static: our own
    // TEXTCOLOR and BACKGROUND, or a transparent background.
    auto brush = reinterpret_cast<HBRUSH>(::SendMessageA(::GetParent(handle), WM_CTLCOLORSTATIC,
                                                          reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(handle)));
    // With no brush from the owner the background is not filled.
    if (brush) ::FillRect(dc, &area, brush);
    const SelectedObject font(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(handle, WM_GETFONT, 0, 0)));
    ::SetBkMode(dc, 1);  // TRANSPARENT; the macro gives way to the system's name
    // Otherwise the text colour stays as the owner's WM_CTLCOLORSTATIC handling set it in this DC.
    if (!::IsWindowEnabled(handle)) ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    const std::string text = CAPTION();
    area.left += margin_;
    area.right -= margin_;
    ::DrawTextA(dc, text.c_str(), int(text.size()), &area, TextFormat());
}

DEFINE_CLASS(FIXEDTEXT)
DECLARE_ACCESSES(FIXEDTEXT, LUSEDRAWTEXT)

}  // namespace brinsolate
