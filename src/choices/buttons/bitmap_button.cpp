/*
 * Keeps a bitmap push button's pressed, focused and disabled flags in step with Windows messages
 * and redraws it on each change. It paints through DRAWTHEBUTTON instead of the default paint. The
 * bitmaps and hotkey texts are stored and cause a redraw when set, and both constructors share
 * TakeUpState.
 */
#include "choices/buttons/bitmap_button.h"

namespace brinsolate {

_PUSHBUTTONBITMAP::_PUSHBUTTONBITMAP(WINDOW* oOwner, int xID) : _PUSHBUTTONCUSTOMDRAW(oOwner, xID) { TakeUpState(); }

_PUSHBUTTONBITMAP::_PUSHBUTTONBITMAP(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension,
                                     const std::string& cText)
    : _PUSHBUTTONCUSTOMDRAW(oOwner, xID, oPoint, oDimension, cText) {
    TakeUpState();
}

void _PUSHBUTTONBITMAP::TakeUpState() {
    SETSTYLE(BS_BITMAP, true);
    LPRESSED = false;
    // The flags start from the control's focus and enable state at creation; later changes arrive
    // through FOCUSCHANGE and WM_ENABLE.
    LFOCUSED = ISGOTFOCUS();
    LDISABLED = !ISENABLE();
    // LFIRSTDRAW keeps the bitmap setters from redrawing before the first paint.
    LFIRSTDRAW = true;
}

void _PUSHBUTTONBITMAP::BITMAP(std::shared_ptr<_BITMAP> oBitmap) {
    OBMP = std::move(oBitmap);
    // Only the bitmap currently shown triggers a redraw: the normal one while enabled, the
    // disabled one while disabled.
    if (!LFIRSTDRAW && !LDISABLED) REDRAWCONTROL();
}

void _PUSHBUTTONBITMAP::BITMAPDISABLED(std::shared_ptr<_BITMAP> oBitmap) {
    OBMPDISABLED = std::move(oBitmap);
    if (!LFIRSTDRAW && LDISABLED) REDRAWCONTROL();
}

void _PUSHBUTTONBITMAP::CAPTION(const std::string& cCaption) {
    _PUSHBUTTONCUSTOMDRAW::CAPTION(cCaption);
    REDRAWCONTROL();
}

void _PUSHBUTTONBITMAP::CAPTIONHOTKEYLEFT(const std::string& cText) {
    CHOTKEYLEFT = cText;
    REDRAWCONTROL();
}

void _PUSHBUTTONBITMAP::CAPTIONHOTKEYRIGHT(const std::string& cText) {
    CHOTKEYRIGHT = cText;
    REDRAWCONTROL();
}

void _PUSHBUTTONBITMAP::FOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) {
    _PUSHBUTTONCUSTOMDRAW::FOCUSCHANGE(oEvent);
    LFOCUSED = oEvent.GOTFOCUS();
    REDRAWCONTROL();
}

LRESULT _PUSHBUTTONBITMAP::DISPATCH(EVENT& oEvent) {
    switch (oEvent.MESSAGE()) {
    case WM_ENABLE:
        // A WPARAM of 0 means the button is being disabled.
        LDISABLED = oEvent.WPARAM() == 0;
        REDRAWCONTROL();
        break;
    case BM_SETSTATE:
        // Only a real change redraws: the button repeats its state while the mouse moves.
        if ((oEvent.WPARAM() == 1) != LPRESSED) {
            LPRESSED = oEvent.WPARAM() == 1;
            REDRAWCONTROL();
        }
        break;
    case WM_PAINT:
        DRAWTHEBUTTON();
        // Returns without the base dispatch, so the default paint never runs over the drawn
        // button.
        return 0;
    default:
        break;
    }
    return _PUSHBUTTONCUSTOMDRAW::DISPATCH(oEvent);
}

DEFINE_CLASS(_PUSHBUTTONBITMAP)
DEFINE_CLASS(_PUSHBUTTONBITMAP2)

}  // namespace brinsolate
