/*
 * Two single-line edits that stop characters outside a fixed set before the base edit sees them; a
 * read-only edit passes everything on to the base.
 */
#include "edits/typed/phone_edit.h"

#include "edits/typed/character_filter.h"

namespace brinsolate {

LRESULT _SLEPHONE::DISPATCH(EVENT& e) {
    if (!READONLY() && RefusedCharacter(e, "0123456789\b +.")) return 1;
    return _SINGLELINEEDIT::DISPATCH(e);
}

LRESULT _SLEONLYASTERIK::DISPATCH(EVENT& e) {
    if (!READONLY() && RefusedCharacter(e, "\b *.")) return 1;
    return _SINGLELINEEDIT::DISPATCH(e);
}

DEFINE_CLASS(_SLEPHONE)
DEFINE_CLASS(_SLEONLYASTERIK)

}  // namespace brinsolate
