// The registry object on a test application's key, removed before and
// after, so the start-up's tests never touch the program's values.
#pragma once

#include <memory>
#include <string>

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "shell/startup/app_registry_values.h"

namespace brinsolate::testing {

class TestAppKey {
public:
    TestAppKey() : previousName_(APPLICATIONNAMEGET()) {
        APPLICATIONNAMESET("BrinsolateStartupTest");
        ::SHDeleteKeyA(HKEY_CURRENT_USER, AppRegistryKey().c_str());
        OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
    }
    ~TestAppKey() {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, AppRegistryKey().c_str());
        OREGISTRYHKCU.reset();
        APPLICATIONNAMESET(previousName_);
    }
    TestAppKey(const TestAppKey&) = delete;
    TestAppKey& operator=(const TestAppKey&) = delete;

private:
    std::string previousName_;
};

}  // namespace brinsolate::testing
