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
};

DECLARE_ACCESSES(TEXTCONTROL, TEXTVALUE, CURRENTTEXT)

}  // namespace brinsolate
