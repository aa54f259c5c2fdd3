// What the fixed texts' own painting and captions share.
#pragma once

#include "core/settings/global_settings.h"
#include "platform/win32/windows_api.h"

namespace brinsolate::fixed_texts {

// SetBkMode's TRANSPARENT (the macro gives way to the system's name).
inline constexpr int kTransparentBackground = 1;

// The framework's texts are shown in English when the language is 2.
inline bool EnglishTexts() { return LANGUAGEGET() == 2; }

}  // namespace brinsolate::fixed_texts
