// The text of a window or control (caption, edit contents), any length.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate {

inline std::string WindowText(HWND window) {
    std::string text(size_t(::GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(size_t(::GetWindowTextA(window, text.data(), int(text.size()))));
    return text;
}

}  // namespace brinsolate
