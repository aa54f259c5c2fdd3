// FIXEDTEXTEX: a text whose caption is always followed by a fixed ending.
#pragma once

#include <string>

#include "platform/gui/edits/fixed_text.h"

namespace brinsolate {

class FIXEDTEXTEX : public FIXEDTEXT {
    DECLARE_CLASS(FIXEDTEXTEX, FIXEDTEXT)
    using FIXEDTEXT::FIXEDTEXT;

    // Shows the text followed by the ending.
    void CAPTION(const std::string& cText) override { FIXEDTEXT::CAPTION(cText + ending_); }
    using FIXEDTEXT::CAPTION;
    // The ending, shown from the next CAPTION on.
    void CAPTIONTEXTEND(const std::string& cEnding) { ending_ = cEnding; }

private:
    std::string ending_;
};

}  // namespace brinsolate
