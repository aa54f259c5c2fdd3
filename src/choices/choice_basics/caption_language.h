// The captions of the choice controls follow the user-interface language.
#pragma once

#include "core/settings/global_settings.h"

namespace brinsolate {

// TRUE while the English captions are shown (language 2).
inline bool EnglishCaptions() { return LANGUAGEGET() == 2; }

}  // namespace brinsolate
