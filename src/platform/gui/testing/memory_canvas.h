// Drawing checked pixel by pixel: a 32-bit bitmap in a memory device
// context to draw into and read back, and small test pictures.
#pragma once

#include <functional>
#include <memory>

#include "platform/gui/bitmap.h"
#include "platform/win32/handles.h"

namespace brinsolate::testing {

// A bitmap of its own, filled with one colour, selected into a memory
// device context while the canvas lives.
class MemoryCanvas {
public:
    MemoryCanvas(int width, int height, COLORREF fill);

    HDC Dc() const { return memory_.get(); }
    COLORREF Pixel(int x, int y) const { return ::GetPixel(Dc(), x, y); }
    void Fill(const RECT& area, COLORREF color) const;

private:
    BitmapHandle bitmap_;
    MemoryContext memory_;  // goes first, so the bitmap is no longer selected when it is deleted
};

// A 32-bit picture of the size, filled with `fill`, then painted by `paint`
// (may be empty); selected into no device context, so it can be drawn.
std::shared_ptr<BITMAP> MakePicture(int width, int height, COLORREF fill,
                                    const std::function<void(const MemoryCanvas&)>& paint = {});

}  // namespace brinsolate::testing
