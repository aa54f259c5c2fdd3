// Settings a test changes for its own length and puts back afterwards: the
// registry on an application key of the tests' own (so no test touches the
// program's real key), and the language of the user interface.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"

namespace brinsolate::testing {

class TestApplicationKey {
public:
    explicit TestApplicationKey(std::string name = "BrinsolateTest")
        : name_(std::move(name)), previousName_(APPLICATIONNAMEGET()) {
        APPLICATIONNAMESET(name_);
        OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
    }
    ~TestApplicationKey() {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, ("Software\\Morvek\\" + name_).c_str());
        OREGISTRYHKCU.reset();
        APPLICATIONNAMESET(previousName_);
    }
    TestApplicationKey(const TestApplicationKey&) = delete;
    TestApplicationKey& operator=(const TestApplicationKey&) = delete;

private:
    std::string name_;
    std::string previousName_;
};

class Language {
public:
    explicit Language(unsigned short language) : previous_(static_cast<unsigned short>(LANGUAGEGET())) {
        LANGUAGESET(language);
    }
    ~Language() { LANGUAGESET(previous_); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

private:
    unsigned short previous_;
};

}  // namespace brinsolate::testing
