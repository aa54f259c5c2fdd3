// _SLEPHONE: a telephone number: digits, blanks, "+" and "." ("+62 21.555").
// _SLEONLYASTERIK: a text of asterisks: blanks, "*" and "." only.
// Other characters beep; a read-only edit filters nothing.
#pragma once

#include "edits/single_line/single_line_edit.h"

namespace brinsolate {

class _SLEPHONE : public _SINGLELINEEDIT {
    DECLARE_CLASS(_SLEPHONE, _SINGLELINEEDIT)
    using _SINGLELINEEDIT::_SINGLELINEEDIT;
    LRESULT DISPATCH(EVENT& e) override;
};

class _SLEONLYASTERIK : public _SINGLELINEEDIT {
    DECLARE_CLASS(_SLEONLYASTERIK, _SINGLELINEEDIT)
    using _SINGLELINEEDIT::_SINGLELINEEDIT;
    LRESULT DISPATCH(EVENT& e) override;
};

}  // namespace brinsolate
