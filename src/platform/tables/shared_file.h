// A table's file as other programs share it. The operating system keeps an
// exclusive open's file from every other open and a shared one's from an
// exclusive open, and locks bytes of the file for one open against every
// other (another program's, or another open in this one). Windows: share
// modes and the C library's byte locks (LockFile), which also stop reads and
// writes of the bytes locked, so locks lie far past any record; elsewhere:
// flock and open-file-description locks, which only other locks meet.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace brinsolate::tables {

// Opens the file for reading or for update. Throws TableError(ShareConflict)
// while another open keeps it out (retryable), (OpenFailed) otherwise.
std::FILE* OpenSharedFile(const std::string& path, bool readOnly, bool exclusive);

// Locks `length` bytes from `offset` (below 2 GiB) for this open of the file:
// one try, false while another open holds any of them. A file opened for
// reading takes a lock that keeps out only the locks of opens for update
// (the only kind the system lets it have outside Windows).
bool TryLockBytes(std::FILE* file, uint32_t offset, uint32_t length, bool readOnly);
void UnlockBytes(std::FILE* file, uint32_t offset, uint32_t length);

}  // namespace brinsolate::tables
