// Putting a bitmap into a device context. The caller owns the bitmap and
// the device context; these make and delete only their own memory context
// and change nothing in the caller's rectangle. The window argument of the
// *EX forms is not used.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

// Tiles the bitmap, unstretched, from the device context's origin to at
// least the right and bottom edges of the window's client rectangle.
void DRAWSTRETCHBITMAP(HWND hWnd, HDC hDC, HBITMAP hBitmap);
// The same over `pRect`; its left and top take no part. Leaves the target
// in MM_TEXT.
void DRAWSTRETCHBITMAPEX(HWND hWnd, HDC hDC, HBITMAP hBitmap, const RECT& pRect);
// The bitmap 1:1, centred in the window's client rectangle, cut where larger.
void DRAWCENTERBITMAP(HWND hWnd, HDC hDC, HBITMAP hBitmap);
// Copies a block of the rectangle's size from the bitmap's top-left corner
// to the rectangle, moved by half the spare width and height when lCenter
// (a bitmap as large as the rectangle or larger is cut), with raster
// operation nRop.
void DRAWBITMAPEX(HWND hWnd, HDC hDC, HBITMAP hBitmap, const RECT& pRect, bool lCenter, DWORD nRop);

// The picture's grey form, as a disabled control shows it: DrawState's
// DSS_DISABLED embossing (the shape in the 3-D shadow colour over itself in
// the highlight colour, one pixel right and down) of the picture's shape,
// which is every pixel that is neither its background (the colour of its
// top-left pixel) nor white. DSS_DISABLED on the picture itself takes every
// pixel but the white ones for the shape, so a picture on the button face
// would show as a grey block. Only as much as the picture has is drawn,
// from the place's top-left corner.
void DrawEmbossed(HDC dc, HBITMAP picture, const RECT& place);
// The picture at the place's top-left corner, cut to its size; in its grey
// form (DrawEmbossed) when `grey`.
void DrawPicture(HDC dc, HBITMAP picture, const RECT& place, bool grey);

}  // namespace brinsolate
