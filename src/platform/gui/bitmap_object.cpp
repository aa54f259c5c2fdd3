/*
 * Places a bitmap at a bottom-left origin on its owner window and fills its rectangle.
 * DrawingContext picks the device context set on the object, else opens one on the owner for the
 * span of one drawing.
 */
#include "platform/gui/bitmap_object.h"

namespace brinsolate {

BITMAPOBJECT::BITMAPOBJECT(POINT origin, std::shared_ptr<class BITMAP> bitmap, int rasterOperation)
    : origin_(origin),
      bitmap_(std::move(bitmap)),
      size_(bitmap_ ? bitmap_->SIZE() : DIMENSION{}),
      rasterOperation_(rasterOperation) {}

RECT BITMAPOBJECT::BOUNDINGBOX() const {
    RECT client{};
    // Without an owner the canvas height stays 0, so the box is placed against y 0.
    if (owner_) ::GetClientRect(owner_, &client);
    // For example, client bottom 200, origin (10, 20) and a 30 by 30 bitmap give top-left (10,
    // 150) and the box (10, 150, 40, 180).
    const ::POINT topLeft = TopLeftFromOrigin(client.bottom, origin_, size_.HEIGHT);
    return {topLeft.x, topLeft.y, topLeft.x + size_.WIDTH, topLeft.y + size_.HEIGHT};
}

void BITMAPOBJECT::PAINTBOUNDINGBOX(HBRUSH brush) const {
    const DrawingContext dc(*this);
    const RECT box = BOUNDINGBOX();
    if (dc.Get()) ::FillRect(dc.Get(), &box, brush);
}

HBRUSH BITMAPOBJECT::OwnerBackground() const {
    const auto brush = owner_ ? ::GetClassLongPtrA(owner_, GCLP_HBRBACKGROUND) : 0;
    // A class brush may be a system colour number plus one instead of a handle.
    if (brush > 0 && brush <= COLOR_MENUBAR + 1) return ::GetSysColorBrush(int(brush - 1));
    return brush ? reinterpret_cast<HBRUSH>(brush) : ::GetSysColorBrush(COLOR_BTNFACE);
}

BITMAPOBJECT::DrawingContext::DrawingContext(const BITMAPOBJECT& object) : dc_(object.dc_) {
    // A set context wins. With neither context nor owner, dc_ stays null and nothing is drawn.
    if (dc_ || !object.owner_) return;
    // The owner's context is held in ownersDc_ for the life of this DrawingContext.
    dc_ = ownersDc_.emplace(object.owner_).get();
}

DEFINE_CLASS(BITMAPOBJECT)

}  // namespace brinsolate
