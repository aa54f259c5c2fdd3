/*
 * Opens the error log beside the program and appends reports to it. MYERRORLOG moves to the end of
 * the file and writes a separator when the log already holds text. AppendToErrorLog opens the log
 * anew for each report.
 */
#include "core/errors/error_log.h"

#include "core/system/program_path.h"

namespace brinsolate {

namespace {

bool WriteAll(HANDLE file, const std::string& text) {
    DWORD written = 0;
    // A partial write counts as failure.
    return ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

}  // namespace

std::string ERRORFILEGET() { return "VOError.log"; }

std::string ErrorLogPath() { return ProgramFolder() + ERRORFILEGET(); }

FileHandle MYERRORLOG() {
    // Opened when it exists, created otherwise; other processes may keep it
    // open for reading and writing meanwhile.
    FileHandle file(::CreateFileA(ErrorLogPath().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return file;
    LARGE_INTEGER size{};
    // The size is read before anything is written; if it cannot be read, the log is treated as not
    // empty and gets the separator.
    const bool empty = ::GetFileSizeEx(file.get(), &size) && size.QuadPart == 0;
    ::SetFilePointer(file.get(), 0, nullptr, FILE_END);
    if (!empty) WriteAll(file.get(), "\r\n\r\n\r\n");
    return file;
}

bool AppendToErrorLog(const std::string& report) {
    const FileHandle file = MYERRORLOG();
    return file && WriteAll(file.get(), report);
}

}  // namespace brinsolate
