// The Win32 window class of a control: it tells apart the kinds of control
// where an object does not (notification codes that several controls
// share, the keys a control takes itself).
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate {

inline std::string Win32Class(HWND window) {
    char buffer[64] = {};
    ::GetClassNameA(window, buffer, sizeof buffer);
    return buffer;
}

inline bool IsClass(HWND window, const char* name) { return ::lstrcmpiA(Win32Class(window).c_str(), name) == 0; }

// An edit control or a rich edit.
inline bool IsEdit(HWND window) {
    const std::string name = Win32Class(window);
    return ::lstrcmpiA(name.c_str(), "Edit") == 0 || ::StrCmpNIA(name.c_str(), "RichEdit", 8) == 0;
}

}  // namespace brinsolate
