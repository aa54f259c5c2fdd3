// A touch key of the PIN pad that shows an arrow in place of a caption:
// Backspace a left arrow, Enter a return arrow. The arrows are drawn with
// GDI, since the fonts that carry them (the "Symbol" font's 0xAC and 0xBF)
// place other glyphs there on other systems. The colours are the key's
// look, as for a caption.
#pragma once

#include "edits/fixed_texts/on_screen_key.h"

namespace brinsolate {

class PinArrowKey : public KEYTOUCH {
public:
    enum class Arrow { Back, Return };
    PinArrowKey(WINDOW* owner, int id, Arrow arrow) : KEYTOUCH(owner, id), arrow_(arrow) {}

    LRESULT DISPATCH(EVENT& e) override;

private:
    void Paint();
    Arrow arrow_;
};

}  // namespace brinsolate
