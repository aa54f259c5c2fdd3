// BITMAPFROMRIBBON: one 16-pixel-wide cell cut out of a horizontal strip of
// images, counted from 0. The strip is another bitmap object's (borrowed,
// never taken over) or a resource loaded as _BITMAP loads one.
#pragma once

#include "platform/gui/bitmap.h"

namespace brinsolate {

class BITMAPFROMRIBBON : public BITMAP {
    DECLARE_CLASS(BITMAPFROMRIBBON, BITMAP)
    // A null handle when the cell cannot be made.
    BITMAPFROMRIBBON(const class BITMAP& xBitmap, int nIndex);
    // The strip itself when the cell cannot be made (null when it is missing).
    BITMAPFROMRIBBON(const RESOURCEID& xBitmap, int nIndex);
};

}  // namespace brinsolate
