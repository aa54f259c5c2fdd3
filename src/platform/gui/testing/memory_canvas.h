// Drawing checked pixel by pixel: a 32-bit bitmap in a memory device
// context to draw into and read back, and small test pictures.
#pragma once

#include <functional>
#include <memory>

#include "platform/gui/bitmap.h"
#include "platform/gui/gdi_handle.h"

namespace brinsolate::testing {

// A bitmap of its own, filled with one colour, selected into a memory
// device context while the canvas lives.
class MemoryCanvas {
public:
    MemoryCanvas(int width, int height, COLORREF fill);
    ~MemoryCanvas();
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    HDC Dc() const { return dc_; }
    COLORREF Pixel(int x, int y) const { return ::GetPixel(dc_, x, y); }
    void Fill(const RECT& area, COLORREF color) const;

private:
    HDC dc_;
    BitmapHandle bitmap_;
    HGDIOBJ previous_;
};

// A 32-bit picture of the size, filled with `fill`, then painted by `paint`
// (may be empty); selected into no device context, so it can be drawn.
std::shared_ptr<BITMAP> MakePicture(int width, int height, COLORREF fill,
                                    const std::function<void(const MemoryCanvas&)>& paint = {});

}  // namespace brinsolate::testing
