#include "core/errors/error_log.h"

#include "core/system/program_path.h"

namespace brinsolate {

namespace {

bool WriteAll(HANDLE file, const std::string& text) {
    DWORD written = 0;
    return ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

}  // namespace

std::string ERRORFILEGET() { return "VOError.log"; }

std::string ErrorLogPath() { return ProgramFolder() + ERRORFILEGET(); }

HANDLE MYERRORLOG() {
    // Opened when it exists, created otherwise; other processes may keep it
    // open for reading and writing meanwhile.
    HANDLE file = ::CreateFileA(ErrorLogPath().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return file;
    LARGE_INTEGER size{};
    const bool empty = ::GetFileSizeEx(file, &size) && size.QuadPart == 0;
    ::SetFilePointer(file, 0, nullptr, FILE_END);
    if (!empty)
        WriteAll(file, "\r\n\r\n\r\n");
    return file;
}

bool AppendToErrorLog(const std::string& report) {
    HANDLE file = MYERRORLOG();
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool written = WriteAll(file, report);
    ::CloseHandle(file);
    return written;
}

}  // namespace brinsolate
