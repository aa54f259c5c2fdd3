// A fresh folder under the temporary folder for one test, removed with
// everything in it afterwards.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate::testing {

// Owns one folder made new for each instance and removes it with its contents when destroyed;
// copying is deleted so only one destructor ever removes a given folder.
class ScratchFolder {
public:
    ScratchFolder() {
        // GetTempFileNameA with 0 as the unique number creates an empty file with a new name, and
        // that file is deleted so the name can be taken by the folder.
        char temp[MAX_PATH];
        ::GetTempPathA(sizeof temp, temp);
        char unique[MAX_PATH];
        ::GetTempFileNameA(temp, "bri", 0, unique);
        ::DeleteFileA(unique);
        path_ = unique;
        ::CreateDirectoryA(path_.c_str(), nullptr);
    }
    ~ScratchFolder() {
        // SHFileOperationA reads pFrom as a list of null-ended names closed by one more null, so
        // two nulls are appended to the path before the string's own terminator.
        const std::string from = path_ + std::string(2, '\0');
        SHFILEOPSTRUCTA remove = {};
        remove.wFunc = FO_DELETE;
        remove.pFrom = from.c_str();
        // No confirmation, no error box and no progress window, so removing the folder never stops
        // a test run to wait for a user.
        remove.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
        ::SHFileOperationA(&remove);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, without a closing backslash.
    const std::string& Path() const { return path_; }
    // Joins the folder and a name with one backslash; the name may hold further folders, as in
    // folder / "sub/x.json".
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

    // Writes a file with `contents` and answers its path.
    std::string Write(const std::string& name, const std::string& contents) const {
        // CREATE_ALWAYS replaces a file of the same name, and share mode 0 keeps others out until
        // the handle is closed.
        const std::string file = *this / name;
        HANDLE handle =
            ::CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        ::WriteFile(handle, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
        ::CloseHandle(handle);
        return file;
    }

    // Reads one block of at most 4096 bytes, so only the start of a longer file comes back; a file
    // that cannot be opened gives "<missing>" for tests to compare against.
    static std::string Read(const std::string& file) {
        HANDLE handle = ::CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return "<missing>";
        char buffer[4096];
        DWORD read = 0;
        ::ReadFile(handle, buffer, sizeof buffer, &read, nullptr);
        ::CloseHandle(handle);
        return std::string(buffer, read);
    }

private:
    std::string path_;
};

// Holds a file open so that it cannot be deleted, until Release().
class LockedFile {
public:
    // Sharing only reading means any open that asks for write or delete access, and so a delete,
    // fails while the handle is held.
    explicit LockedFile(const std::string& file)
        : handle_(::CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~LockedFile() { Release(); }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    // Setting the handle to INVALID_HANDLE_VALUE after closing it makes a second Release, and the
    // destructor after it, close nothing.
    void Release() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

}  // namespace brinsolate::testing
