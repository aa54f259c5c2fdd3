// Captions given in English beside the Indonesian ones of the forms.
#pragma once

#include <string>

#include "core/settings/global_settings.h"

namespace brinsolate {

// WINDOW:CAPENGLISH and CONTROL:CAPENGLISH: the caption becomes `text` only
// while the program speaks English; answers the text. The framework's own
// buttons, check boxes and fixed texts keep their English caption in a
// method of their own.
template <class Captioned>
std::string CAPENGLISH(Captioned& target, const std::string& text) {
    if (LANGUAGEGET() == 2) target.CAPTION(text);
    return text;
}

}  // namespace brinsolate
