/*
 * Turns C library errno values and standard library error codes into the Windows error codes the
 * program reports; on Windows a system-category code already is one and passes through unchanged.
 */
#include "platform/tables/os_error.h"

#include <cerrno>

namespace brinsolate::tables {
namespace {

// The Windows codes, spelled out: this file builds outside Windows too.
constexpr int kFileNotFound = 2, kTooManyOpenFiles = 4, kAccessDenied = 5, kInvalidHandle = 6, kNotEnoughMemory = 8,
              kWriteProtect = 19, kGenFailure = 31, kFileExists = 80, kInvalidParameter = 87, kDiskFull = 112,
              kFilenameTooLong = 206;

}  // namespace

// Several errno values share one code: ENOENT and ENOTDIR both give file not found, ENOSPC and
// EFBIG disk full, and EBUSY the sharing violation.
int OsErrorOfErrno(int errnoValue) {
    switch (errnoValue) {
        case 0: return 0;
        case ENOENT:
        case ENOTDIR: return kFileNotFound;
        case EMFILE:
        case ENFILE: return kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EISDIR: return kAccessDenied;
        case EBADF: return kInvalidHandle;
        case ENOMEM: return kNotEnoughMemory;
        case EROFS: return kWriteProtect;
        case EBUSY: return kSharingViolation;
        case EEXIST: return kFileExists;
        case EINVAL: return kInvalidParameter;
        case ENOSPC:
        case EFBIG: return kDiskFull;
        case ENAMETOOLONG: return kFilenameTooLong;
        default: return kGenFailure;
    }
}

// Reads errno when called, so it belongs right after the failed call, before another call can
// change it.
int LastOsError() { return OsErrorOfErrno(errno); }

int OsErrorOf(const std::error_code& error) {
#ifdef _WIN32
    if (error.category() == std::system_category()) return error.value();
#endif
    return OsErrorOfErrno(error.value());
}

}  // namespace brinsolate::tables
