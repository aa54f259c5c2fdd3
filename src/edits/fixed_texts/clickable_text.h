// FIXEDTEXTPB: a hover text that works as a push button of its window: a
// release of the left button over it calls the window's BUTTONSCLICK with
// the control's name, then the window's method of that name, or else the
// method named in SYMMETHOD. Alt with a key over the focused text is
// offered to the window's FIXEDTSHORTCUT.
#pragma once

#include "edits/fixed_texts/hover_text.h"

namespace brinsolate {

class FIXEDTEXTPB : public FIXEDTEXTSPECIAL {
    DECLARE_CLASS(FIXEDTEXTPB, FIXEDTEXTSPECIAL)
    // The colours the text has now are the ones it returns to after the mouse.
    FIXEDTEXTPB(WINDOW* oOwner, int xID, DWORD kStyle = 0, DWORD kExStyle = 0);
    FIXEDTEXTPB(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                DWORD kStyle = 0, DWORD kExStyle = 0);

    LRESULT DISPATCH(EVENT& oEvent) override;

    // The window's method for a click when it has none of the control's name.
    Symbol SYMMETHOD;

private:
    void KeepColoursAsNormal();
};

}  // namespace brinsolate
