// _BITMAPOBJECT: the bitmap drawing object that draws itself with its raster
// operation: 1 paints its bounding box with the owner's background only,
// 2 combines picture and window by XNOR, 3 by exclusive or, any other
// value copies the picture. The picture keeps its own size.
#pragma once

#include <memory>

#include "platform/gui/bitmap_object.h"

namespace brinsolate {

class _BITMAPOBJECT : public BITMAPOBJECT {
    DECLARE_CLASS(_BITMAPOBJECT, BITMAPOBJECT)
    using BITMAPOBJECT::BITMAPOBJECT;

    // The bitmap object drawn.
    const std::shared_ptr<class BITMAP>& BITMAP() const { return HeldBitmap(); }
    // Nothing is drawn without a loaded bitmap.
    _BITMAPOBJECT& DRAW();
};

}  // namespace brinsolate
