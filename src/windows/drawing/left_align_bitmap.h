// A bitmap 1:1 at the top left of a window's client area.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

// Not centred; a larger picture is cut at the right and bottom.
void DRAWLEFTALIGNBITMAP(HWND hWnd, HDC hDC, HBITMAP hBitmap);

}  // namespace brinsolate
