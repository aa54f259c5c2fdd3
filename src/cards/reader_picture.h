// BMPACR120: the picture of the card reader that the card windows show. The
// windows name it in their templates; the class loads the same resource.
#pragma once

#include "platform/gui/bitmap.h"

namespace brinsolate {

class BMPACR120 : public BITMAP {
    DECLARE_CLASS(BMPACR120, BITMAP)
    BMPACR120();
};

}  // namespace brinsolate
