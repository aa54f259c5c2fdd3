/*
 * Draws texts with DrawTextA for owner-drawn windows and never lets it rewrite the caller's
 * string. PEDRAWTEXT makes a bold font for the point size, selects it, draws a shifted shadow copy
 * first and then the text over the client area. VOPEDRAWTEXT3 and VOPEDRAWTEXT2 wrap it for
 * std::string callers.
 */
#include "windows/drawing/draw_text.h"

#include <cstring>

#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

// This is the value of the Win32 TRANSPARENT mode, so the background under the text is left
// unpainted.
constexpr int kTransparentBackground = 1;  // the TRANSPARENT background mode

// DrawTextA without DT_MODIFYSTRING: the texts drawn here are not ours to change.
int DrawUnchanged(HDC hDC, const char* text, int length, RECT& rect, UINT format) {
    // Masking the flag off keeps DrawTextA from writing a shortened string back into a
    // std::string's buffer or a const caller text.
    return ::DrawTextA(hDC, text, length, &rect, format & ~UINT(DT_MODIFYSTRING));
}

}  // namespace

int VODRAWTEXT(HDC hDC, const std::string& cText, const RECT& pRect, UINT nFormat) {
    // DrawTextA takes a non-const rectangle, so the caller's one is copied.
    RECT rect = pRect;
    return DrawUnchanged(hDC, cText.c_str(), int(cText.size()), rect, nFormat);
}

// Integer arithmetic truncates: 20 points give 3 pixels, but 6 points give 0, so small texts show
// no shadow offset.
int ShadowOffset(uint16_t nPointSize) { return nPointSize * 15 / 100; }

void PEDRAWTEXT(HWND hWnd, HDC hDC, const char* pszText, UINT nFormat, uint16_t nPointSize, bool lShadow,
                COLORREF nTextColor, COLORREF nShadowColor, const std::string& cFontName, bool lItalic) {
    const int length = int(std::strlen(pszText));
    RECT textRect{};
    ::GetClientRect(hWnd, &textRect);
    RECT shadowRect = textRect;
    // A negative height asks for the character height rather than the cell height: 10 points at 96
    // dpi give -13.
    const int height = -::MulDiv(nPointSize, ::GetDeviceCaps(hDC, LOGPIXELSY), 72);
    const FontHandle font(::CreateFontA(height, 0, 0, 0, FW_BOLD, lItalic, FALSE, FALSE, ANSI_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                        cFontName.c_str()));
    const SelectedObject selected(hDC, font.get());
    ::SetBkMode(hDC, kTransparentBackground);
    if (lShadow) {
        ::OffsetRect(&shadowRect, ShadowOffset(nPointSize), ShadowOffset(nPointSize));
        ::SetTextColor(hDC, nShadowColor);
        DrawUnchanged(hDC, pszText, length, shadowRect, nFormat);
    }
    ::SetTextColor(hDC, nTextColor);
    DrawUnchanged(hDC, pszText, length, textRect, nFormat);
}

bool VOPEDRAWTEXT3(HWND hWnd, HDC hDC, const std::string& cText, UINT nFormat, uint16_t nPointSize, bool lShadow,
                   COLORREF nTextColor, COLORREF nShadowColor, const std::string& cFontName, bool lItalic) {
    PEDRAWTEXT(hWnd, hDC, cText.c_str(), nFormat, nPointSize, lShadow, nTextColor, nShadowColor, cFontName, lItalic);
    return true;
}

bool VOPEDRAWTEXT2(HWND hWnd, HDC hDC, const std::string& cText, UINT nFormat, uint16_t nPointSize, bool lShadow,
                   COLORREF nTextColor, COLORREF nShadowColor, bool lItalic) {
    return VOPEDRAWTEXT3(hWnd, hDC, cText, nFormat, nPointSize, lShadow, nTextColor, nShadowColor, "Arial Narrow",
                         lItalic);
}

}  // namespace brinsolate
