// _PUSHBUTTONBITMAP: a push button that paints itself: a small bitmap and
// the caption centred side by side as one group, an embossed bitmap and an
// etched caption while disabled (or greyed while its window has lost the
// focus to a dialog), a black border and a focus rectangle while focused,
// and everything one pixel right and down while pressed. Optional texts
// stand left and right of the caption (key names such as "Ctrl+F6").
//
// It keeps BS_BITMAP and the push-button type and no owner-draw style, so
// the application's loop still sees a push button (Enter presses it); it
// paints on WM_PAINT and redraws after every change of its state.
#pragma once

#include <memory>
#include <string>

#include "choices/buttons/custom_draw_button.h"
#include "graphics/pictures/resource_bitmap.h"

namespace brinsolate {

class _PUSHBUTTONBITMAP : public _PUSHBUTTONCUSTOMDRAW {
    DECLARE_CLASS(_PUSHBUTTONBITMAP, _PUSHBUTTONCUSTOMDRAW)
    // Bound to the item `xID` of the owner's template.
    _PUSHBUTTONBITMAP(WINDOW* oOwner, int xID);
    // Made in code with the platform's default style.
    _PUSHBUTTONBITMAP(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText);

    // The bitmap beside the caption (none: the caption alone) and the one
    // embossed while the button looks disabled. The button keeps them
    // alive; a bitmap whose resource was missing counts as none. Redrawn
    // only once painted and only when the bitmap is the one in sight.
    void BITMAP(std::shared_ptr<_BITMAP> oBitmap);
    const std::shared_ptr<_BITMAP>& BITMAP() const { return OBMP; }
    void BITMAPDISABLED(std::shared_ptr<_BITMAP> oBitmap);
    const std::shared_ptr<_BITMAP>& BITMAPDISABLED() const { return OBMPDISABLED; }

    using _PUSHBUTTONCUSTOMDRAW::CAPTION;
    void CAPTION(const std::string& cCaption) override;
    // Texts put before and after the caption, one blank apart; "" for none.
    void CAPTIONHOTKEYLEFT(const std::string& cText);
    void CAPTIONHOTKEYRIGHT(const std::string& cText);

    void FOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) override;
    LRESULT DISPATCH(EVENT& oEvent) override;
    // Paints the whole button inside a paint cycle (bitmap_button_painting.cpp).
    void DRAWTHEBUTTON();

protected:
    std::shared_ptr<_BITMAP> OBMP;
    std::shared_ptr<_BITMAP> OBMPDISABLED;
    std::string CHOTKEYLEFT;
    std::string CHOTKEYRIGHT;

private:
    // What both constructors do once the push button exists.
    void TakeUpState();
};

// _PUSHBUTTONBITMAP2: the bitmap button without a caption of the window's:
// caption assignments change nothing (the text it was made with is still
// drawn when there is one). Subclasses set their tip themselves.
class _PUSHBUTTONBITMAP2 : public _PUSHBUTTONBITMAP {
    DECLARE_CLASS(_PUSHBUTTONBITMAP2, _PUSHBUTTONBITMAP)
    using _PUSHBUTTONBITMAP::_PUSHBUTTONBITMAP;

    using _PUSHBUTTONBITMAP::CAPTION;
    void CAPTION(const std::string&) override {}
};

}  // namespace brinsolate
