// Positions and sizes as the system counts them: an ORIGIN is the bottom-left
// corner of a window, counted from the bottom left of its owner's canvas
// (the parent's client area, or the screen for a top-level window), with y
// growing upwards. Win32 counts from the top left with y growing downwards;
// the conversion between the two happens here and nowhere else.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

// Shadows the Win32 struct of the same name inside the namespace; Win32's is ::POINT.
struct POINT {
    int X = 0;
    int Y = 0;
    bool operator==(const POINT&) const = default;
};

struct DIMENSION {
    int WIDTH = 0;
    int HEIGHT = 0;
    bool operator==(const DIMENSION&) const = default;
};

// Height of the canvas a window's ORIGIN is counted on: the client height of
// its parent, or the screen height for a window without parent.
int CanvasHeightOf(HWND window);

// The bottom-left origin of a window rectangle given in the canvas's top-down
// client coordinates, and back. The window's height is needed both ways.
POINT OriginFromTopDown(int canvasHeight, const RECT& topDownRect);
::POINT TopLeftFromOrigin(int canvasHeight, POINT origin, int height);

// The window's rectangle in the top-down client coordinates of its parent
// (screen coordinates for a top-level window).
RECT RectOnCanvas(HWND window);

// The outer size of a window.
DIMENSION WindowSize(HWND window);

// ORIGIN of a live window and moving it, keeping its size.
POINT WindowOrigin(HWND window);
void MoveWindowToOrigin(HWND window, POINT origin);
// Gives a live window a new size; its ORIGIN, the bottom-left corner, stays.
void ResizeWindowKeepingOrigin(HWND window, DIMENSION size);

}  // namespace brinsolate
