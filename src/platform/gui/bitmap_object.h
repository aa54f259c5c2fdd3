// BITMAPOBJECT: a drawing object that places a bitmap on a window: its
// ORIGIN (bottom-left corner, counted from the bottom left of the owner's
// client area), its SIZE (the bitmap's own unless set), a raster operation
// for the classes that draw it, the owner window, and the device context it
// draws into: the one given (a paint cycle's), else the owner's own for the
// time of one drawing.
#pragma once

#include <memory>
#include <optional>

#include "platform/gui/bitmap.h"
#include "platform/gui/canvas_coordinates.h"
#include "platform/runtime/object.h"
#include "platform/win32/handles.h"

namespace brinsolate {

class BITMAPOBJECT : public VOBJECT {
    DECLARE_CLASS(BITMAPOBJECT, VOBJECT)
    BITMAPOBJECT(POINT origin, std::shared_ptr<class BITMAP> bitmap, int rasterOperation = 0);

    POINT ORIGIN() const { return origin_; }
    void ORIGIN(POINT origin) { origin_ = origin; }
    DIMENSION SIZE() const { return size_; }
    void SIZE(DIMENSION size) { size_ = size; }
    int RASTEROPERATION() const { return rasterOperation_; }
    void RASTEROPERATION(int rasterOperation) { rasterOperation_ = rasterOperation; }

    // The window the object lies on (a data window's form surface).
    void OWNER(HWND window) { owner_ = window; }
    HWND OWNER() const { return owner_; }
    // Draw into `dc` from now on; null goes back to the owner's own.
    void DEVICECONTEXT(HDC dc) { dc_ = dc; }

    // The object's rectangle in the owner's top-down client coordinates.
    RECT BOUNDINGBOX() const;
    // Fills the bounding box with the brush.
    void PAINTBOUNDINGBOX(HBRUSH brush) const;
    // What the owner erases its background with: its window class's brush,
    // else the dialog face colour.
    HBRUSH OwnerBackground() const;

protected:
    // The device context to draw into, for the time of one drawing.
    class DrawingContext {
    public:
        explicit DrawingContext(const BITMAPOBJECT& object);
        HDC Get() const { return dc_; }

    private:
        std::optional<WindowDc> ownersDc_;
        HDC dc_;
    };

    const std::shared_ptr<class BITMAP>& HeldBitmap() const { return bitmap_; }

private:
    POINT origin_;
    std::shared_ptr<class BITMAP> bitmap_;
    DIMENSION size_;
    int rasterOperation_;
    HWND owner_ = nullptr;
    HDC dc_ = nullptr;
};

}  // namespace brinsolate
