// _BITMAP: a bitmap from the program's resources, loaded with
// LR_LOADMAP3DCOLORS so the greys of its colour table become the current
// 3-D colours of the system.
#pragma once

#include "platform/gui/bitmap.h"

namespace brinsolate {

class _BITMAP : public BITMAP {
    DECLARE_CLASS(_BITMAP, BITMAP)
    explicit _BITMAP(const RESOURCEID& xResourceID) : BITMAP(xResourceID, LR_LOADMAP3DCOLORS) {}
};

}  // namespace brinsolate
