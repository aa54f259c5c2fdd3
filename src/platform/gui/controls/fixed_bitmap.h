// FIXEDBITMAP: a static that shows a BITMAP object. Bound to a template item
// (a static with SS_BITMAP) or made in code at an origin; made with a size,
// the picture is centred in it, else the control takes the picture's size.
// The control keeps its picture alive while it shows it.
#pragma once

#include <memory>

#include "platform/gui/bitmap.h"
#include "platform/gui/control.h"

namespace brinsolate {

class FIXEDBITMAP : public CONTROL {
    DECLARE_CLASS(FIXEDBITMAP, CONTROL)
    FIXEDBITMAP(WINDOW* owner, int id, std::shared_ptr<class BITMAP> bitmap = nullptr);
    // Hidden until SHOW unless `style` has WS_VISIBLE; a size of 0 x 0 is the picture's.
    FIXEDBITMAP(WINDOW* owner, int id, POINT origin, DIMENSION size, std::shared_ptr<class BITMAP> bitmap,
                DWORD style = 0);

    // The picture shown; nullptr shows none.
    void BITMAP(std::shared_ptr<class BITMAP> bitmap);
    const std::shared_ptr<class BITMAP>& BITMAP() const { return bitmap_; }

    // Subclasses that keep positions of their own hook in here.
    virtual void ORIGIN(POINT origin) { CONTROL::ORIGIN(origin); }
    using CONTROL::ORIGIN;

private:
    std::shared_ptr<class BITMAP> bitmap_;
};

}  // namespace brinsolate
