// Sets the user-interface language for one test and restores it afterwards.
#pragma once

#include "core/settings/global_settings.h"

namespace brinsolate::testing {

class LanguageScope {
public:
    explicit LanguageScope(unsigned short language) : previous_(static_cast<unsigned short>(LANGUAGEGET())) {
        LANGUAGESET(language);
    }
    ~LanguageScope() { LANGUAGESET(previous_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    unsigned short previous_;
};

}  // namespace brinsolate::testing
