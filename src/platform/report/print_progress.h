// The small window the runtime shows over its owner while a report prints:
// the print caption as its title, the print message as its text.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate::report {

class PrintProgress {
public:
    PrintProgress(HWND owner, const std::string& caption, const std::string& message);
    ~PrintProgress();
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

    HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

}  // namespace brinsolate::report
