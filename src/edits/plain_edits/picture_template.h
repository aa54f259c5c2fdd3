// The template characters of an edit picture: the places typing fills.
#pragma once

#include <string>

namespace brinsolate {

class SINGLELINEEDIT;

// The picture with every template character (A N X 9 # L Y !) replaced by a
// blank and every literal kept: what a templated text edit shows before
// anything is typed ("99/99/9999" gives "  /  /    ").
std::string NOTTEMPLATEPICT(const std::string& cPicture);

// SINGLELINEEDIT:EMPTYVALUEPICTURE: TRUE when nothing was typed into the
// picture's places (or, with lCheckSpace, a blank is left anywhere), or the
// value is empty. An edit without a picture is a form built wrongly: the
// program ends after an error box.
bool EMPTYVALUEPICTURE(SINGLELINEEDIT& edit, bool lCheckSpace = false);

}  // namespace brinsolate
