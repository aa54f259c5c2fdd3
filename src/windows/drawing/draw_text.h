// Drawing texts for owner-drawn controls and pictures.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate {

// Draws all of cText into the rectangle; answers the text's height as
// DrawTextA answers it.
int VODRAWTEXT(HDC hDC, const std::string& cText, const RECT& pRect, UINT nFormat);

// Draws the text over the window's whole client area in a bold font of the
// face and size (points), with an optional shadow offset by 15% of the size.
void PEDRAWTEXT(HWND hWnd, HDC hDC, const char* pszText, UINT nFormat, uint16_t nPointSize, bool lShadow,
                COLORREF nTextColor, COLORREF nShadowColor, const std::string& cFontName, bool lItalic);
bool VOPEDRAWTEXT3(HWND hWnd, HDC hDC, const std::string& cText, UINT nFormat, uint16_t nPointSize, bool lShadow,
                   COLORREF nTextColor, COLORREF nShadowColor, const std::string& cFontName, bool lItalic);
// VOPEDRAWTEXT3 in "Arial Narrow".
bool VOPEDRAWTEXT2(HWND hWnd, HDC hDC, const std::string& cText, UINT nFormat, uint16_t nPointSize, bool lShadow,
                   COLORREF nTextColor, COLORREF nShadowColor, bool lItalic);

// The shadow's offset in pixels, right and down, for a font size in points.
int ShadowOffset(uint16_t nPointSize);

}  // namespace brinsolate
