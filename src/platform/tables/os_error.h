// The operating-system error a failed file call leaves, as the Windows error
// code the program's error texts and reports name ("DOS Error: ...").
#pragma once

#include <system_error>

namespace brinsolate::tables {

// Another open of the file keeps this one out (ERROR_SHARING_VIOLATION).
inline constexpr int kSharingViolation = 32;

// The Windows error code for a C library errno (0 for 0); an errno without
// a closer match is ERROR_GEN_FAILURE.
int OsErrorOfErrno(int errnoValue);
// The code the last failed C library call left in errno.
int LastOsError();
// The code of a standard library error: Windows codes as they are, errno values mapped.
int OsErrorOf(const std::error_code& error);

}  // namespace brinsolate::tables
