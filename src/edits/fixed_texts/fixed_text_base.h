// _FIXEDTEXT: the framework's static text, base of its own texts. It keeps
// the two captions of the framework (the Indonesian base caption and the
// English one, shown when the language is English), can draw itself with a
// one-pixel black frame, and can be marked transparent, so that its dialog
// paints no background behind it. The Win32 static paints its text
// (LUSEDRAWTEXT is off) unless the frame takes the painting over.
#pragma once

#include <string>

#include "platform/gui/edits/fixed_text.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class _FIXEDTEXT : public FIXEDTEXT, public TransparentText {
    DECLARE_CLASS(_FIXEDTEXT, FIXEDTEXT)
    // Bound to the template item `xID`; `kStyle` and `kExStyle` are added to
    // its window's styles. An item with WS_BORDER draws the framework's frame.
    _FIXEDTEXT(WINDOW* oOwner, int xID, DWORD kStyle = 0, DWORD kExStyle = 0);
    // Made in code with the styles added to a plain left-aligned static; its
    // WS_BORDER is Windows' own border, never the framework's frame.
    _FIXEDTEXT(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
               DWORD kStyle = 0, DWORD kExStyle = 0);

    // With the frame on, the control paints itself on WM_PAINT.
    LRESULT DISPATCH(EVENT& oEvent) override;
    // The frame's painting: a black rectangle through the outermost pixels,
    // the BACKGROUND inside when there is one, and the caption centred on one
    // line in the button-text colour, embossed while disabled.
    void DRAWBORDER();
    // Switches the frame on or off; shown from the next painting on.
    void BORDER(bool lBorder) { border_ = lBorder; }

    bool TRANSPARENT() const override { return transparent_; }
    void TRANSPARENT(bool lTransparent) { transparent_ = lTransparent; }

    // The base caption: remembered and shown, whatever the language.
    void CAPTION(const std::string& cText) override;
    using FIXEDTEXT::CAPTION;
    // The English caption: remembered, and shown when the language is English.
    std::string CAPENGLISH(const std::string& cText);
    // Shows the English caption when the language is English and there is
    // one, else the base caption.
    void REFRESHCAPTION();

private:
    bool border_ = false;
    bool transparent_ = false;
    std::string baseCaption_;
    std::string englishCaption_;
};

}  // namespace brinsolate
