/*
 * Draws a bitmap drawing object into its owner. RasterCode turns the object's raster-operation
 * number into a GDI code, and BitmapSource gives a memory context holding the bitmap. DRAW then
 * copies the bitmap 1:1 to the bounding box's top-left corner.
 */
#include "graphics/pictures/framework_bitmap_object.h"

#include <optional>

#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

constexpr int kPaintBackground = 1, kXnor = 2, kExclusiveOr = 3;
constexpr DWORD kDestinationXnorSource = 0x990066;

DWORD RasterCode(int rasterOperation) {
    if (rasterOperation == kXnor) return kDestinationXnorSource;
    if (rasterOperation == kExclusiveOr) return SRCINVERT;
    return SRCCOPY;
}

// A memory context with the bitmap selected: compatible with the target,
// or, when the bitmap does not fit that one, with the screen.
class BitmapSource {
public:
    BitmapSource(HDC target, HBITMAP bitmap) {
        memory_.emplace(target, bitmap);
        // A bitmap that cannot be selected into a context compatible with the target is tried
        // again with the screen's context.
        if (*memory_) return;
        memory_.reset();
        memory_.emplace(screen_.emplace(nullptr).get(), bitmap);
    }
    HDC Get() const { return *memory_ ? memory_->get() : nullptr; }

private:
    std::optional<WindowDc> screen_;
    std::optional<MemoryContext> memory_;  // goes before the screen's context
};

}  // namespace

_BITMAPOBJECT& _BITMAPOBJECT::DRAW() {
    HBITMAP bitmap = BITMAP() ? BITMAP()->HANDLE() : nullptr;
    if (!bitmap) return *this;
    // Operation 1 never touches the picture, only the bounding box.
    if (RASTEROPERATION() == kPaintBackground) {
        PAINTBOUNDINGBOX(OwnerBackground());
        return *this;
    }
    const DrawingContext target(*this);
    if (!target.Get()) return *this;
    const BitmapSource source(target.Get(), bitmap);
    if (!source.Get()) return *this;
    const RECT box = BOUNDINGBOX();
    // Source and target sizes are both SIZE(), so StretchBlt copies without stretching.
    const DIMENSION size = SIZE();
    ::StretchBlt(target.Get(), box.left, box.top, size.WIDTH, size.HEIGHT, source.Get(), 0, 0, size.WIDTH, size.HEIGHT,
                 RasterCode(RASTEROPERATION()));
    return *this;
}

DEFINE_CLASS(_BITMAPOBJECT)
DECLARE_ACCESSES(_BITMAPOBJECT, BITMAP)

}  // namespace brinsolate
