/*
 * Answers TRUE, after a beep, only for a WM_CHAR whose character is missing from `accepted`; every
 * other message passes.
 */
#include "edits/typed/character_filter.h"

#include "edits/single_line/simple_beep.h"

namespace brinsolate {

bool RefusedCharacter(const EVENT& e, std::string_view accepted) {
    if (e.MESSAGE() != WM_CHAR || accepted.find(char(e.WPARAM())) != std::string_view::npos) return false;
    SimpleBeep();
    return true;
}

}  // namespace brinsolate
