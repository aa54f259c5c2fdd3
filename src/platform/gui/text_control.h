// TEXTCONTROL: the base of the controls that show a text of their own
// (edits, fixed texts, buttons, choice controls). Font and text colour come
// from CONTROL; this adds the text as a value.
#pragma once

#include <string>

#include "platform/gui/control.h"

namespace brinsolate {

class TEXTCONTROL : public CONTROL {
    DECLARE_CLASS(TEXTCONTROL, CONTROL)
    using CONTROL::CONTROL;

    // The text the control shows. Classes that format their value (picture
    // edits) answer the formatted text here and the typed value in VALUE.
    virtual std::string TEXTVALUE() const { return CAPTION(); }
    virtual void TEXTVALUE(const std::string& text) { CAPTION(text); }
    // The text the control holds right now, as typed.
    std::string CURRENTTEXT() const { return CAPTION(); }

    // --- What the framework asks of every text control (control_state.cpp)
    // Editable again, in the colour code nColor (black when empty).
    void STVENABLE(const Value& nColor = Value());
    // Read-only and disabled at once, in the colour code nColor (grey when empty).
    void STVDISABLE(const Value& nColor = Value());
};

}  // namespace brinsolate
