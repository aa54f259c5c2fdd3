// FIXEDTEXTCOLORFULL: a text painted in a new random colour on every
// painting, and repainted every 250 ms (also while hidden), except while an
// error is being reported.
#pragma once

#include "edits/fixed_texts/fixed_text_base.h"

namespace brinsolate {

class FIXEDTEXTCOLORFULL : public _FIXEDTEXT {
    DECLARE_CLASS(FIXEDTEXTCOLORFULL, _FIXEDTEXT)
    FIXEDTEXTCOLORFULL(WINDOW* oOwner, int xID, DWORD kStyle = 0, DWORD kExStyle = 0);
    FIXEDTEXTCOLORFULL(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                       DWORD kStyle = 0, DWORD kExStyle = 0);
    ~FIXEDTEXTCOLORFULL() override;

    LRESULT DISPATCH(EVENT& oEvent) override;

private:
    void Start();
    // Background, then the text in three draws of the runtime's random
    // generator (red, green, blue), aligned as the static's styles say and
    // kept MARGIN pixels off the sides.
    void Paint();

    bool busy_ = false;
};

}  // namespace brinsolate
