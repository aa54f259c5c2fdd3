// FIXEDBITMAPPB: a picture that works as a push button of its window, as
// FIXEDTEXTPB does. Pressed, the picture moves one pixel right and down;
// releasing the button, or the mouse leaving it, puts it back.
#pragma once

#include <memory>

#include "platform/gui/controls/fixed_bitmap.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class PEN;

class FIXEDBITMAPPB : public FIXEDBITMAP, public MouseOverHooks {
    DECLARE_CLASS(FIXEDBITMAPPB, FIXEDBITMAP)
    FIXEDBITMAPPB(WINDOW* oOwner, int xID, std::shared_ptr<class BITMAP> xBitmap = nullptr);
    FIXEDBITMAPPB(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, std::shared_ptr<class BITMAP> xBitmap);

    // Places the picture and takes the place as its rest position.
    void ORIGIN(POINT oPoint) override;
    using FIXEDBITMAP::ORIGIN;
    // Rest position := ORIGIN; pressed position one pixel right and down of it.
    void SAVEORIGIN();
    // Puts the picture back to its rest position.
    void CLEARBORDER();
    // Nothing: the picture shows no frame of its own under the mouse.
    void CREATEBORDER() {}
    void MOUSEENTER() override { CREATEBORDER(); }
    void MOUSEEXIT() override { CLEARBORDER(); }
    // Draws a frame around the picture on its window: the left and top edges
    // with `oPenLight`, the right and bottom ones with `oPenDark`.
    void BORDER(const PEN& oPenLight, const PEN& oPenDark);

    LRESULT DISPATCH(EVENT& oEvent) override;

    // The window's method for a click when it has none of the control's name.
    Symbol SYMMETHOD;

private:
    void Start();

    POINT rest_;
    POINT pressed_;
};

}  // namespace brinsolate
