// Names a resource of a module: by name ("WinLogin") or by number, in the
// program's own module unless another is given.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate {

class RESOURCEID {
public:
    RESOURCEID(const char* name, HMODULE module = nullptr) : name_(name), module_(module) {}
    RESOURCEID(std::string name, HMODULE module = nullptr) : name_(std::move(name)), module_(module) {}
    RESOURCEID(int number, HMODULE module = nullptr) : number_(number), module_(module) {}

    // The form the resource functions take: the name, or MAKEINTRESOURCE.
    LPCSTR Win32Name() const { return name_.empty() ? MAKEINTRESOURCEA(number_) : name_.c_str(); }
    HMODULE Module() const { return module_ ? module_ : ::GetModuleHandleA(nullptr); }

private:
    std::string name_;
    int number_ = 0;
    HMODULE module_;
};

}  // namespace brinsolate
