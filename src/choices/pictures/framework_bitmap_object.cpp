/*
 * Draws the object's bitmap into its bounding box, or fills that box with the owner's background
 * when the raster operation asks for that. DRAW first gets the bitmap handle and opens the
 * object's drawing context. BitmapSource then selects the bitmap into a memory context, and one
 * StretchBlt copies it with the chosen raster code. Any step that fails ends the draw without
 * painting anything.
 */
#include "choices/pictures/framework_bitmap_object.h"

namespace brinsolate {
namespace {

constexpr int kPaintBackground = 1, kXnor = 2, kExclusiveOr = 3;
constexpr DWORD kDestinationXnorSource = 0x990066;

// Raster operation 2 uses kDestinationXnorSource and 3 uses SRCINVERT; any other value, 0
// included, copies the bitmap unchanged.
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
        // Selection fails when the bitmap does not fit the target's context, so a context
        // compatible with the screen is tried next.
        if (Select(::CreateCompatibleDC(target), bitmap)) return;
        screen_ = ::GetDC(nullptr);
        Select(::CreateCompatibleDC(screen_), bitmap);
    }
    // The previous object goes back into the context before the context is deleted, and the screen
    // context is released last.
    ~BitmapSource() {
        if (previous_) ::SelectObject(dc_, previous_);
        if (dc_) ::DeleteDC(dc_);
        if (screen_) ::ReleaseDC(nullptr, screen_);
    }
    BitmapSource(const BitmapSource&) = delete;
    BitmapSource& operator=(const BitmapSource&) = delete;
    HDC Get() const { return previous_ ? dc_ : nullptr; }

private:
    bool Select(HDC dc, HBITMAP bitmap) {
        // SelectObject answers the object that was selected before, so a non-null previous_ marks
        // success; a context whose selection failed is deleted at once.
        previous_ = dc ? ::SelectObject(dc, bitmap) : nullptr;
        if (previous_) {
            dc_ = dc;
            return true;
        }
        if (dc) ::DeleteDC(dc);
        return false;
    }

    HDC dc_ = nullptr;
    HDC screen_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace

_BITMAPOBJECT& _BITMAPOBJECT::DRAW() {
    HBITMAP bitmap = BITMAP() ? BITMAP()->HANDLE() : nullptr;
    if (!bitmap) return *this;
    if (RASTEROPERATION() == kPaintBackground) {
        PAINTBOUNDINGBOX(OwnerBackground());
        return *this;
    }
    const DrawingContext target(*this);
    if (!target.Get()) return *this;
    const BitmapSource source(target.Get(), bitmap);
    if (!source.Get()) return *this;
    const RECT box = BOUNDINGBOX();
    const DIMENSION size = SIZE();
    ::StretchBlt(target.Get(), box.left, box.top, size.WIDTH, size.HEIGHT, source.Get(), 0, 0, size.WIDTH,
                 size.HEIGHT, RasterCode(RASTEROPERATION()));
    return *this;
}

}  // namespace brinsolate
