// What a window shows on the screen: its client area copied once into
// memory, read pixel by pixel.
#pragma once

#include <functional>

#include "platform/gui/testing/memory_canvas.h"

namespace brinsolate::test {

class ShownPixels {
public:
    // Lets the window finish its painting first.
    explicit ShownPixels(HWND window);

    int Width() const { return width_; }
    int Height() const { return height_; }
    COLORREF At(int x, int y) const { return canvas_.Pixel(x, y); }
    int Count(COLORREF color) const;
    bool Has(COLORREF color) const { return Count(color) > 0; }
    // The colour of most pixels: the background behind a short text.
    COLORREF Most() const;
    // The smallest rectangle holding every pixel of `color`, leaving out
    // `inset` pixels along the edges (empty when there is none).
    RECT BoxOf(COLORREF color, int inset = 0) const;
    // The same for every pixel of another colour than `background`.
    RECT Marks(COLORREF background) const;

private:
    RECT Box(const std::function<bool(COLORREF)>& counts, int inset) const;

    int width_;
    int height_;
    testing::MemoryCanvas canvas_;
};

}  // namespace brinsolate::test
