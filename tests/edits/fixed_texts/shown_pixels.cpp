/*
 * Copies a window's client area into a memory canvas when constructed, then answers questions
 * about those pixels: how many show a colour, which colour is most common, and the box around
 * matching pixels. Every query scans the copy through At, so answers show the window as it was at
 * construction.
 */
#include "shown_pixels.h"

#include <algorithm>
#include <map>

#include "platform/win32/handles.h"

namespace brinsolate::test {
namespace {

// Flushes pending painting so the copy is up to date.
RECT ClientOf(HWND window) {
    ::UpdateWindow(window);
    RECT client{};
    ::GetClientRect(window, &client);
    return client;
}

}  // namespace

ShownPixels::ShownPixels(HWND window)
    : width_(ClientOf(window).right), height_(ClientOf(window).bottom), canvas_(width_, height_, RGB(1, 2, 3)) {
    const WindowDc dc(window);
    ::BitBlt(canvas_.Dc(), 0, 0, width_, height_, dc.get(), 0, 0, SRCCOPY);
}

int ShownPixels::Count(COLORREF color) const {
    int count = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) count += At(x, y) == color;
    return count;
}

COLORREF ShownPixels::Most() const {
    std::map<COLORREF, int> counts;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) ++counts[At(x, y)];
    // Counts are kept in a map ordered by COLORREF, and max_element keeps the first maximum, so a
    // tie goes to the smaller COLORREF.
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

RECT ShownPixels::Box(const std::function<bool(COLORREF)>& counts, int inset) const {
    // The box starts inverted. If no pixel matches, right stays 0 and an empty RECT is returned.
    RECT box{width_, height_, 0, 0};
    for (int y = inset; y < height_ - inset; ++y)
        for (int x = inset; x < width_ - inset; ++x)
            if (counts(At(x, y))) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box.right ? box : RECT{};
}

RECT ShownPixels::BoxOf(COLORREF color, int inset) const {
    return Box([color](COLORREF pixel) { return pixel == color; }, inset);
}

RECT ShownPixels::Marks(COLORREF background) const {
    return Box([background](COLORREF pixel) { return pixel != background; }, 0);
}

}  // namespace brinsolate::test
