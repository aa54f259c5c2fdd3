// FIXEDTEXTBLINKING: a text shown for 250 ms and blank for the next 250 ms,
// as the please-wait and other busy windows show it. Hidden, or while an
// error is being reported, it keeps its phase.
#pragma once

#include "edits/fixed_texts/fixed_text_base.h"

namespace brinsolate {

class FIXEDTEXTBLINKING : public _FIXEDTEXT {
    DECLARE_CLASS(FIXEDTEXTBLINKING, _FIXEDTEXT)
    // The blinking starts at once, in the visible phase.
    FIXEDTEXTBLINKING(WINDOW* oOwner, int xID, DWORD kStyle = 0, DWORD kExStyle = 0);
    FIXEDTEXTBLINKING(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                      DWORD kStyle = 0, DWORD kExStyle = 0);
    ~FIXEDTEXTBLINKING() override;

    LRESULT DISPATCH(EVENT& oEvent) override;

private:
    void Start();
    // The blank phase: the BACKGROUND, else the button face unless the text
    // is WS_EX_TRANSPARENT, and no text.
    void PaintBlank();

    bool busy_ = false;
    bool blank_ = false;
};

}  // namespace brinsolate
