// FIXEDTEXTMOVING: a marquee. Its text, followed by a gap of ten blanks,
// runs to the left by one character every 250 ms while it is shown; the
// shown caption is always long enough to continue seamlessly.
#pragma once

#include <cstdint>
#include <string>

#include "edits/fixed_texts/fixed_text_base.h"

namespace brinsolate {

class FIXEDTEXTMOVING : public _FIXEDTEXT {
    DECLARE_CLASS(FIXEDTEXTMOVING, _FIXEDTEXT)
    // The text shown at creation (the template's or cText) is the first one
    // that runs. The marquee takes no style bits of its own.
    FIXEDTEXTMOVING(WINDOW* oOwner, int xID, DWORD kExStyle = 0);
    FIXEDTEXTMOVING(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                    DWORD kExStyle = 0);
    ~FIXEDTEXTMOVING() override;

    // The text that runs from the next tick on; the first tick shows it from
    // its first character.
    void CAPTION(const std::string& cText) override;
    using _FIXEDTEXT::CAPTION;

    LRESULT DISPATCH(EVENT& oEvent) override;

private:
    static constexpr size_t kGap = 10;
    static constexpr int kRepeats = 6;

    void Start();

    bool busy_ = false;
    std::string period_;       // the text and the gap
    std::string runningText_;  // the period six times
    uint16_t position_ = 0;    // 1-based start of the shown part in the period; 0 before the first tick
};

}  // namespace brinsolate
