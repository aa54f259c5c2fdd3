/*
 * Hands DRAWBITMAPEX the client rectangle, its flag off, and SRCCOPY, so bitmap pixels replace the
 * background.
 */
#include "windows/drawing/left_align_bitmap.h"

#include "graphics/pictures/bitmap_drawing.h"

namespace brinsolate {

void DRAWLEFTALIGNBITMAP(HWND hWnd, HDC hDC, HBITMAP hBitmap) {
    RECT client{};
    ::GetClientRect(hWnd, &client);
    DRAWBITMAPEX(hWnd, hDC, hBitmap, client, false, SRCCOPY);
}

}  // namespace brinsolate
