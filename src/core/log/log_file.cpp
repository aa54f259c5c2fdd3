/*
 * Implements LOGFILE on the Win32 file API. The constructor works out the log's name, backs up an
 * old log when it is not appending, and opens the file once to create it and to decide whether
 * messages go to the file. Each later write reopens the file through LOGFILE_FOPENRETRY, seeks to
 * its end and writes, so no handle is kept between calls.
 */
#include "core/log/log_file.h"

#include "core/log/error_dump.h"
#include "core/log/log_file_names.h"
#include "core/log/web_log_folder.h"
#include "core/system/program_path.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

constexpr int kOpenTries = 10;

// Only these two errors mean another writer holds the file; any other failure ends the retries at
// once.
bool IsSharingConflict(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

// Opens `file` for appending, or creates it anew with `disposition`
// CREATE_ALWAYS. Writers exclude each other; a busy file is tried again
// after 1 ms, up to kOpenTries in all. Answers an empty handle with the
// last error set when no try succeeded.
FileHandle LOGFILE_FOPENRETRY(const std::string& file, DWORD disposition) {
    for (int tries = 1;; ++tries) {
        FileHandle handle(::CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
        // The loop ends on a handle, on an error other than a sharing conflict, or on the tenth
        // try, whichever comes first.
        if (handle || !IsSharingConflict(::GetLastError()) || tries == kOpenTries) return handle;
        ::Sleep(1);
    }
}

bool FileExists(const std::string& file) {
    const DWORD attributes = ::GetFileAttributesA(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::string LOGFILE_EXENAME(bool lFull) {
    const std::string full = ProgramFilePath();
    // With no "\" in the path, rfind gives npos and npos + 1 wraps to 0, so the whole name is
    // answered.
    return lFull ? full : full.substr(full.rfind('\\') + 1);
}

LOGFILE::LOGFILE(const Value& cFileName, const Value& lWebServer, const Value& lAppend)
    : serverPath_(LOGFILE_EXEPATH(LOGFILE_EXENAME(true))) {
    const bool webServer = lWebServer.IsLogic() && lWebServer.AsLogic();
    std::string baseName = LOGFILE_EXENAME(true);
    if (cFileName.IsString() && !cFileName.AsString().empty()) {
        const std::string& name = cFileName.AsString();
        // A name containing "\" is taken as a path; otherwise it is placed in the program's
        // folder, so "app.txt" becomes serverPath_ followed by "app.txt".
        baseName = name.find('\\') != std::string::npos ? name : serverPath_ + name;
    }
    if (webServer) {
        const std::string folder = LOGFILE_W3SVCLOGDIR();
        fileName_ = LogFileName(baseName, &folder);
    } else {
        fileName_ = LogFileName(baseName, nullptr);
    }
    if (lAppend.IsLogic()) append_ = lAppend.AsLogic();

    DWORD disposition = OPEN_ALWAYS;
    if (FileExists(fileName_) && !append_) {
        if (backupName_.empty()) backupName_ = LogBackupName(fileName_);
        // Without a backup the old log is continued rather than lost.
        if (::CopyFileA(fileName_.c_str(), backupName_.c_str(), FALSE)) disposition = CREATE_ALWAYS;
    }
    // Opened to make it and closed again; a busy log exists and will take
    // messages once it is free.
    const FileHandle log = LOGFILE_FOPENRETRY(fileName_, disposition);
    log2File_ = log || IsSharingConflict(::GetLastError());
}

unsigned long LOGFILE::AppendToLog(const std::string& text) {
    const FileHandle log = LOGFILE_FOPENRETRY(fileName_, OPEN_EXISTING);
    if (!log) return 0;
    DWORD written = 0;
    // When the seek fails nothing is written and written stays 0, which DEBUGMSG reads as a
    // failure.
    if (::SetFilePointer(log.get(), 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER)
        ::WriteFile(log.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return written;
}

bool LOGFILE::DEBUGMSG(const std::string& cMessage) {
    // While logging to the file, an empty message still writes CR LF, so it answers TRUE.
    if (log2File_) return AppendToLog(cMessage + "\r\n") > 0;
    ::OutputDebugStringA(cMessage.c_str());
    return !cMessage.empty();
}

LOGFILE& LOGFILE::DUMPERROR(const ERROR& oError) {
    AppendToLog(ErrorDumpText(oError));
    return *this;
}

const std::string& LOGFILE::FNAME(const Value& cName) {
    // Setting the name only changes where later messages go; no file is created, copied or moved.
    if (cName.IsString()) fileName_ = cName.AsString();
    return fileName_;
}

const std::string& LOGFILE::BACKUPNAME(const Value& cName) {
    if (cName.IsString()) backupName_ = cName.AsString();
    return backupName_;
}

std::string LOGFILE::LOGPATH() const {
    // Without a "\" the whole name is answered; otherwise the folder is answered without its
    // trailing "\".
    const std::size_t slash = fileName_.rfind('\\');
    return slash == std::string::npos ? fileName_ : fileName_.substr(0, slash);
}

bool LOGFILE::APPEND(const Value& lAppend) {
    if (lAppend.IsLogic()) append_ = lAppend.AsLogic();
    return append_;
}

bool LOGFILE::LOG2FILE(const Value& lLog2File) {
    if (lLog2File.IsLogic()) log2File_ = lLog2File.AsLogic();
    return log2File_;
}

}  // namespace brinsolate
