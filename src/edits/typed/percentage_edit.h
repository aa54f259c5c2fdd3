// _SLEPERCENTAGE: a percentage from 0 to 100 ("999.99%", right-aligned).
// "+" and "-" step it by 1, Page Down and Page Up by 10 within the range;
// only digits, ".", "+", "-" and Backspace can be typed. The keys then go on
// to the number keys of the base (which also take "+" and "-" as signs).
#pragma once

#include "edits/single_line/single_line_edit.h"

namespace brinsolate {

class _SLEPERCENTAGE : public _SINGLELINEEDIT {
    DECLARE_CLASS(_SLEPERCENTAGE, _SINGLELINEEDIT)
    _SLEPERCENTAGE(WINDOW* owner, int id);
    _SLEPERCENTAGE(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP | ES_AUTOHSCROLL);

    LRESULT DISPATCH(EVENT& e) override;

private:
    void Settings();
    void Step(const EVENT& e);
};

}  // namespace brinsolate
