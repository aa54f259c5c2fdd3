/*
 * Opens a table's file and takes byte locks on it, with one version for Windows and one for other
 * systems. On Windows the share mode passed to _fsopen keeps other opens out, and a refusal whose
 * system error code is a sharing or lock violation becomes a retryable ShareConflict. Elsewhere
 * the file is opened first and then flocked without waiting, and the stream is closed again when
 * the lock is refused. A byte lock is a single try: on Windows a seek followed by a non-blocking
 * _locking, elsewhere an open-file-description lock through fcntl.
 */
#include "platform/tables/shared_file.h"

#include <cerrno>

#include "platform/tables/file_seek.h"
#include "platform/tables/os_error.h"
#include "platform/tables/table_error.h"

#ifdef _WIN32
#include <share.h>
#include <sys/locking.h>

#include <cstdlib>
#else
#include <fcntl.h>
#include <sys/file.h>
#endif

namespace brinsolate::tables {
namespace {

// Every refusal caused by another open holding the file comes here, so CanRetry is true only for
// these refusals.
[[noreturn]] void InUse(const std::string& path) {
    throw TableError(TableErrorCode::ShareConflict, "Table is in use: " + path, path, kSharingViolation);
}

}  // namespace

#ifdef _WIN32

std::FILE* OpenSharedFile(const std::string& path, bool readOnly, bool exclusive) {
    std::FILE* file = _fsopen(path.c_str(), readOnly ? "rb" : "r+b", exclusive ? _SH_DENYRW : _SH_DENYNO);
    if (file) return file;
    // errno says EACCES for a file held elsewhere as for one that may not be written; the system's code tells.
    constexpr unsigned long kLockViolation = 33;
    if (_doserrno == unsigned(kSharingViolation) || _doserrno == kLockViolation) InUse(path);
    // Any other failure is OpenFailed and carries the system's last error.
    throw TableError(TableErrorCode::OpenFailed, "Cannot open " + path, path, LastOsError());
}

bool TryLockBytes(std::FILE* file, uint32_t offset, uint32_t length, bool /*readOnly*/) {
    // _locking locks from the file's position; the stream's seek writes what it holds first.
    return Seek64(file, offset, SEEK_SET) == 0 && _locking(_fileno(file), _LK_NBLCK, long(length)) == 0;
}

void UnlockBytes(std::FILE* file, uint32_t offset, uint32_t length) {
    if (Seek64(file, offset, SEEK_SET) == 0) _locking(_fileno(file), _LK_UNLCK, long(length));
}

#else

std::FILE* OpenSharedFile(const std::string& path, bool readOnly, bool exclusive) {
    std::FILE* file = std::fopen(path.c_str(), readOnly ? "rb" : "r+b");
    if (!file) throw TableError(TableErrorCode::OpenFailed, "Cannot open " + path, path, LastOsError());
    // Exclusive opens take LOCK_EX, which conflicts with any other holder, while shared opens take
    // LOCK_SH, which only an exclusive holder refuses. LOCK_NB makes the call answer at once
    // instead of waiting.
    if (::flock(fileno(file), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return file;
    // errno is saved before fclose, which may change it.
    const int error = errno;
    std::fclose(file);
    if (error == EWOULDBLOCK) InUse(path);
    throw TableError(TableErrorCode::OpenFailed, "Cannot open " + path, path, OsErrorOfErrno(error));
}

namespace {

bool SetByteLock(std::FILE* file, short type, uint32_t offset, uint32_t length) {
    // Zeroing the struct leaves l_pid at 0, which F_OFD_SETLK requires.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(offset);
    lock.l_len = off_t(length);
    // These locks belong to the open file description, so two opens in this program conflict just
    // as two programs do.
    return ::fcntl(fileno(file), F_OFD_SETLK, &lock) == 0;
}

}  // namespace

bool TryLockBytes(std::FILE* file, uint32_t offset, uint32_t length, bool readOnly) {
    return SetByteLock(file, readOnly ? F_RDLCK : F_WRLCK, offset, length);
}

void UnlockBytes(std::FILE* file, uint32_t offset, uint32_t length) { SetByteLock(file, F_UNLCK, offset, length); }

#endif

}  // namespace brinsolate::tables
