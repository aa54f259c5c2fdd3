// A file held open for a test, so that Windows refuses to delete it.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate::testing {

// Holds a file open so that it cannot be deleted, until Release().
class LockedFile {
public:
    explicit LockedFile(const std::string& file)
        : handle_(::CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~LockedFile() { Release(); }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    void Release() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

}  // namespace brinsolate::testing
