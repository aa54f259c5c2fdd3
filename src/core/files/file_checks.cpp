/*
 * Answers questions about files and folders straight from Win32 calls. Existence comes from
 * attributes, size from the first directory-search match, and the last-write time from an opened
 * handle. VOFILEDATETIME opens the file with full sharing and hands the handle to
 * VOFILEDATETIMEEX, which converts the stored time; both answer {0, 0} when there is nothing to
 * read.
 */
#include "core/files/file_checks.h"

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/helpers/date_parts.h"
#include "core/files/file_module.h"
#include "core/helpers/path_names.h"
#include "platform/runtime/frame_stack.h"
#include "platform/win32/handles.h"

namespace brinsolate {

namespace {

// Has the two-element shape of a real answer with both parts 0, so callers can index it the same
// way.
Array NoDateTime() { return Array{Value(0), Value(0)}; }

}  // namespace

bool VOFILE(const std::string& cPath) {
    const DWORD attributes = ::GetFileAttributesA(WithoutTrailingBlanks(cPath).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && attributes != FILE_ATTRIBUTE_DIRECTORY;
}

bool DIREXIST(const std::string& cDir) {
    // Asked of the file system directly, so the process's current folder
    // never moves under other code.
    const std::string folder = FolderWithoutClosingSlash(cDir);
    // An empty path names no folder, so it is refused without asking the file system.
    if (folder.empty()) return false;
    const DWORD attributes = ::GetFileAttributesA(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int64_t VOFILESIZE(const std::string& cFile) {
    WIN32_FIND_DATAA found;
    const FindHandle search(::FindFirstFileA(cFile.c_str(), &found));
    if (!search) return 0;
    // The size comes in two 32-bit halves; a high part of 1 and a low part of 0 give 4294967296.
    return (static_cast<int64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
}

Array VOFILEDATETIME(VOBJECT* oOwner, const std::string& cFile) {
    BRI_FRAME("VOFILEDATETIME", kFileModule);
    // Full sharing lets the time be read while other processes hold the file open for writing or
    // deleting.
    const FileHandle file(::CreateFileA(cFile.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        BOXERROR(oOwner, "VOFileDateTime: Error Opening file: " + cFile + CALLSTACKEX(1));
        return NoDateTime();
    }
    return VOFILEDATETIMEEX(oOwner, file.get());
}

Array VOFILEDATETIMEEX(VOBJECT* /*oOwner*/, HANDLE hFile) {
    FILETIME written;
    SYSTEMTIME time;
    // Either a failed read of the time or a failed conversion gives the empty answer.
    if (!::GetFileTime(hFile, nullptr, nullptr, &written) || !::FileTimeToSystemTime(&written, &time)) {
        return NoDateTime();
    }
    // The time is packed into one number: 14:05:09 gives 140509.
    return Array{Value(VONTOD(time.wYear, time.wMonth, time.wDay)),
                 Value(time.wHour * 10000 + time.wMinute * 100 + time.wSecond)};
}

}  // namespace brinsolate
