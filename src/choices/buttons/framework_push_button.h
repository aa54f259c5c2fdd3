// _PUSHBUTTON: the framework's push button. It shows the caption of the
// user-interface language (fixed captions of a subclass win over what the
// window gives), doubles the shown caption as its tool tip, takes the
// default-button style while code gives it the focus, and draws itself
// greyed while a modal dialog opened from its window is on top.
#pragma once

#include <string>

#include "platform/gui/controls/push_button.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class _PUSHBUTTON : public PUSHBUTTON, public OwnerFocusLook {
    DECLARE_CLASS(_PUSHBUTTON, PUSHBUTTON)
    // Bound to the item `xID` of the owner's template.
    _PUSHBUTTON(WINDOW* oOwner, int xID) : PUSHBUTTON(oOwner, xID) {}
    // Made in code, as the platform push button.
    _PUSHBUTTON(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                DWORD kStyle = WS_TABSTOP)
        : PUSHBUTTON(oOwner, xID, oPoint, oDimension, cText, kStyle) {}

    // --- Captions --------------------------------------------------------------
    // The window's caption becomes the base caption unless a fixed one is
    // set; in English the fixed English caption, else the English caption,
    // is shown instead of the base caption.
    using PUSHBUTTON::CAPTION;
    void CAPTION(const std::string& cCaption) override;
    // Keeps the English caption (the fixed one when set) and shows it at
    // once in English; answers the caption kept. Hides CONTROL's, which
    // would show the text without keeping it.
    std::string CAPENGLISH(const std::string& cEnglish);
    // Shows cText as it is and, without its "&" marks and trailing blanks,
    // as the tool tip (through TOOLTIPTEXT, which image buttons replace).
    void CAPTIONASSIGN(const std::string& cText);
    // Shows the caption of the current language again. As in the system it
    // looks only at the kept English caption, not at the fixed one.
    void REFRESHCAPTION();

    // --- Focus -----------------------------------------------------------------
    // The default-button style, then the focus. The focus change that
    // follows takes the style off again when the button had no focus.
    void SETFOCUS();
    // Takes the default-button style off at every focus change, gained or lost.
    void FOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) override;

    // --- Look while the window has lost the focus to a modal dialog --------------
    void OWNERLOSTFOCUSDISABLE(bool lDisable) override;
    // Face colour, raised frame and the caption etched in grey.
    void OWNERLOSTFOCUSPAINT();
    // Paints the greyed look itself while it is on; clicks and keys go on as ever.
    LRESULT DISPATCH(EVENT& oEvent) override;

protected:
    // The control's font when it has one, else the stock GUI font (else the
    // system font): a missing font never leaves the caption undrawn.
    HFONT PaintFont() const;

    bool LOWNERLOSTFOCUSDISABLE = false;
    std::string CCAPTIONBASE;
    std::string CCAPENGLISH;
    std::string CFIXEDCAPTION;     // set by a subclass's constructor
    std::string CFIXEDCAPENGLISH;  // set by a subclass's constructor
};

}  // namespace brinsolate
