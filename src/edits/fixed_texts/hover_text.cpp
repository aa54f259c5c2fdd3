/*
 * Implements the hover text. The overridden TEXTCOLOR and BACKGROUND record the normal colours and
 * show them. MOUSEENTER swaps in the selected colours and keeps what it replaced. MOUSEEXIT
 * restores the normal colours or, for a part without one, the replaced value.
 */
#include "edits/fixed_texts/hover_text.h"

#include "graphics/colors/named_brush.h"

namespace brinsolate {

FIXEDTEXTSPECIAL::FIXEDTEXTSPECIAL(WINDOW* oOwner, int xID, DWORD kStyle, DWORD kExStyle)
    : _FIXEDTEXT(oOwner, xID, kStyle, kExStyle) {
    SETSTYLE(SS_NOTIFY, true);
}

FIXEDTEXTSPECIAL::FIXEDTEXTSPECIAL(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension,
                                   const std::string& cText, DWORD kStyle, DWORD kExStyle)
    : _FIXEDTEXT(oOwner, xID, oPoint, oDimension, cText, kStyle, kExStyle) {
    SETSTYLE(SS_NOTIFY, true);
}

void FIXEDTEXTSPECIAL::TEXTCOLOR(const class COLOR& oColor) {
    stdTextColor_ = oColor;
    _FIXEDTEXT::TEXTCOLOR(oColor);
}

void FIXEDTEXTSPECIAL::BACKGROUND(std::shared_ptr<class BRUSH> oBrush) {
    stdBackground_ = oBrush;
    _FIXEDTEXT::BACKGROUND(std::move(oBrush));
}

// Only remembered; the brush is first shown on the next MOUSEENTER.
void FIXEDTEXTSPECIAL::SELBACKGROUND(int nColorCode) { selBackground_ = std::make_shared<_BRUSH>(Value(nColorCode)); }

void FIXEDTEXTSPECIAL::MOUSEENTER() {
    if (selTextColor_) {
        // Calls the base setters, so the selected colour never becomes the normal one.
        replacedTextColor_ = _FIXEDTEXT::TEXTCOLOR();
        _FIXEDTEXT::TEXTCOLOR(*selTextColor_);
    }
    if (selBackground_) {
        replacedBackground_ = _FIXEDTEXT::BACKGROUND();
        _FIXEDTEXT::BACKGROUND(selBackground_);
    }
}

void FIXEDTEXTSPECIAL::MOUSEEXIT() {
    // Without a window nothing is restored, and the replaced values are kept.
    if (!HANDLE()) return;
    if (stdTextColor_) _FIXEDTEXT::TEXTCOLOR(*stdTextColor_);
    else if (replacedTextColor_) _FIXEDTEXT::TEXTCOLOR(*replacedTextColor_);
    if (stdBackground_) _FIXEDTEXT::BACKGROUND(stdBackground_);
    else if (replacedBackground_) _FIXEDTEXT::BACKGROUND(*replacedBackground_);
    // Cleared so that a later exit cannot bring back a stale colour.
    replacedTextColor_.reset();
    replacedBackground_.reset();
}

DEFINE_CLASS(FIXEDTEXTSPECIAL)

}  // namespace brinsolate
