/*
 * Converts between Win32's top-left, downward-growing positions and bottom-left origins on the
 * parent's client area or the screen. It also moves and resizes live windows in those terms.
 */
#include "platform/gui/canvas_coordinates.h"

namespace brinsolate {
RECT RectOnCanvas(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    // Only child windows are mapped into the parent's client coordinates; top-level windows keep
    // screen coordinates.
    if (HWND parent = (::GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) ? ::GetParent(window) : nullptr)
        ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<::POINT*>(&rect), 2);
    return rect;
}

int CanvasHeightOf(HWND window) {
    if (HWND parent = (::GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) ? ::GetParent(window) : nullptr) {
        RECT client{};
        ::GetClientRect(parent, &client);
        return client.bottom;
    }
    // A window without a parent is counted on the screen height.
    return ::GetSystemMetrics(SM_CYSCREEN);
}

POINT OriginFromTopDown(int canvasHeight, const RECT& topDownRect) {
    // For example, a canvas 300 high and a rectangle from top 100 to bottom 150 give Y 150.
    return {topDownRect.left, canvasHeight - topDownRect.bottom};
}

::POINT TopLeftFromOrigin(int canvasHeight, POINT origin, int height) {
    // The inverse: origin Y 150 and height 50 on a canvas 300 high give top 100.
    return {origin.X, canvasHeight - origin.Y - height};
}

DIMENSION WindowSize(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

POINT WindowOrigin(HWND window) { return OriginFromTopDown(CanvasHeightOf(window), RectOnCanvas(window)); }

void MoveWindowToOrigin(HWND window, POINT origin) {
    const RECT rect = RectOnCanvas(window);
    // The window's current height is used, so its bottom rather than its top lands at the origin.
    const ::POINT topLeft = TopLeftFromOrigin(CanvasHeightOf(window), origin, rect.bottom - rect.top);
    ::SetWindowPos(window, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ResizeWindowKeepingOrigin(HWND window, DIMENSION size) {
    // The origin is read before resizing, because SetWindowPos keeps the top-left; the window is
    // then moved back onto its old bottom-left.
    const POINT origin = WindowOrigin(window);
    ::SetWindowPos(window, nullptr, 0, 0, size.WIDTH, size.HEIGHT, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    MoveWindowToOrigin(window, origin);
}

}  // namespace brinsolate
