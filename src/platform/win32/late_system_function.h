// A function of a system library bound at its first call instead of when the
// program loads. For libraries that cost every start and that few runs use:
// loading the print spooler (winspool.drv, which the common dialogs load too)
// makes Wine copy each CUPS printer into the registry, some 30 ms before the
// first window, though only a print or a dialog needs it. WinINet, crypt32,
// iphlpapi and GDI+ likewise (wininet_functions.h, gdiplus_session.h): none
// serves a window before the login. The library stays loaded for the rest of
// the run.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

// `Function` is the function's type, decltype(::Name); nullptr when the
// library or the function is missing. Only the system folder is searched, so
// no file beside the program can stand in for the library.
template <typename Function>
Function* LateSystemFunction(const char* library, const char* name) {
    const HMODULE module = ::LoadLibraryExA(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(::GetProcAddress(module, name))) : nullptr;
}

}  // namespace brinsolate
