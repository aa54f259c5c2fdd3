// The registry object on a test application's key, removed afterwards, so
// tests never touch the real key.
#pragma once

#include <memory>
#include <string>

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"

namespace brinsolate::testing {

class TestApplicationKey {
public:
    TestApplicationKey() {
        APPLICATIONNAMESET("BrinsolateDisplayTest");
        OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
    }
    ~TestApplicationKey() {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\Morvek\\BrinsolateDisplayTest");
        OREGISTRYHKCU.reset();
    }
    TestApplicationKey(const TestApplicationKey&) = delete;
    TestApplicationKey& operator=(const TestApplicationKey&) = delete;
};

}  // namespace brinsolate::testing
