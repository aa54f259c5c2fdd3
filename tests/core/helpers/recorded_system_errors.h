// Records the fatal errors the helpers raise instead of ending the test.
#pragma once

#include <string>
#include <vector>

#include "core/helpers/system_error.h"

namespace brinsolate::testing {

class RecordedSystemErrors {
public:
    RecordedSystemErrors() {
        SetSystemErrorHandler([this](const std::string& message) { messages.push_back(message); });
    }
    ~RecordedSystemErrors() { SetSystemErrorHandler(nullptr); }
    RecordedSystemErrors(const RecordedSystemErrors&) = delete;
    RecordedSystemErrors& operator=(const RecordedSystemErrors&) = delete;

    std::vector<std::string> messages;
};

}  // namespace brinsolate::testing
