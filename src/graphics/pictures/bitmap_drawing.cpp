#include "graphics/pictures/bitmap_drawing.h"

#include <algorithm>

#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

SIZE BitmapSize(HBITMAP bitmap) {
    ::BITMAP info{};
    if (!::GetObjectA(bitmap, sizeof info, &info)) return {};
    return {info.bmWidth, info.bmHeight};
}

RECT ClientRect(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return client;
}

}  // namespace

void DRAWSTRETCHBITMAP(HWND hWnd, HDC hDC, HBITMAP hBitmap) {
    DRAWSTRETCHBITMAPEX(hWnd, hDC, hBitmap, ClientRect(hWnd));
}

void DRAWSTRETCHBITMAPEX(HWND, HDC hDC, HBITMAP hBitmap, const RECT& pRect) {
    const MemoryContext memory(hDC, hBitmap);
    ::SetMapMode(hDC, MM_TEXT);
    const SIZE tile = BitmapSize(hBitmap);
    if (!memory || tile.cx <= 0 || tile.cy <= 0) return;
    // One tile more than fits: the last may reach past the edge and is clipped.
    const int columns = pRect.right / tile.cx, rows = pRect.bottom / tile.cy;
    for (int column = 0; column <= columns; ++column)
        for (int row = 0; row <= rows; ++row)
            ::BitBlt(hDC, column * tile.cx, row * tile.cy, tile.cx, tile.cy, memory.get(), 0, 0, SRCCOPY);
}

void DRAWCENTERBITMAP(HWND hWnd, HDC hDC, HBITMAP hBitmap) {
    DRAWBITMAPEX(hWnd, hDC, hBitmap, ClientRect(hWnd), true, SRCCOPY);
}

void DRAWBITMAPEX(HWND, HDC hDC, HBITMAP hBitmap, const RECT& pRect, bool lCenter, DWORD nRop) {
    const MemoryContext memory(hDC, hBitmap);
    if (!memory) return;
    ::SetMapMode(memory.get(), ::GetMapMode(hDC));
    const SIZE picture = BitmapSize(hBitmap);
    const int width = pRect.right - pRect.left, height = pRect.bottom - pRect.top;
    int dx = 0, dy = 0;
    if (lCenter) {
        if (width > picture.cx) dx = (width - picture.cx) / 2;
        if (height > picture.cy) dy = (height - picture.cy) / 2;
    }
    // The block ends where the picture ends: nothing past its edges is copied.
    ::BitBlt(hDC, pRect.left + dx, pRect.top + dy, std::min(width, int(picture.cx)), std::min(height, int(picture.cy)),
             memory.get(), 0, 0, nRop);
}

void DrawEmbossed(HDC dc, HBITMAP picture, const RECT& place) {
    // A place larger than the picture (a menu's picture cell) takes only the
    // picture: a copy from past its edges would read as shape.
    const SIZE size = BitmapSize(picture);
    const int width = std::min<int>(place.right - place.left, size.cx);
    const int height = std::min<int>(place.bottom - place.top, size.cy);
    if (width <= 0 || height <= 0) return;
    const BitmapHandle shape(::CreateBitmap(width, height, 1, 1, nullptr));
    {
        const MemoryContext colours(dc, picture);
        const MemoryContext mask(dc, shape.get());
        if (!colours || !mask) return;
        // A colour to monochrome copy turns the source's background colour
        // white and every other colour black: first the picture's own
        // background, then white is added.
        ::SetBkColor(colours.get(), ::GetPixel(colours.get(), 0, 0));
        ::BitBlt(mask.get(), 0, 0, width, height, colours.get(), 0, 0, SRCCOPY);
        ::SetBkColor(colours.get(), RGB(255, 255, 255));
        ::BitBlt(mask.get(), 0, 0, width, height, colours.get(), 0, 0, SRCPAINT);
    }  // DrawState selects the mask into a context of its own
    ::DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(shape.get()), 0, place.left, place.top, width, height,
                 DST_BITMAP | DSS_DISABLED);
}

void DrawPicture(HDC dc, HBITMAP picture, const RECT& place, bool grey) {
    if (grey) return DrawEmbossed(dc, picture, place);
    ::DrawStateA(dc, nullptr, nullptr, LPARAM(picture), 0, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, DST_BITMAP);
}

}  // namespace brinsolate
