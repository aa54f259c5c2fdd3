// The one overlapped write that the serial and the parallel port share.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate {

class PORT;

// The step texts that differ between the port classes.
struct WriteFailureTexts {
    const char* createEvent;  // "CreateEvent failed in Serial:Write."
    const char* writeFile;    // "WriteFile failed in Serial:Write."
};

// How long a write may stay pending on the device.
constexpr DWORD kWriteWaitMs = 1000;

// Writes `bytes` to `device` in one WriteFile, waiting at most kWriteWaitMs
// for a pending transfer; a transfer still pending then is cancelled and
// waited out before its buffer is released. Failures go to `port`. Answers
// the number of bytes written.
uint32_t WriteOverlapped(PORT& port, HANDLE device, const std::string& bytes, const WriteFailureTexts& texts);

}  // namespace brinsolate
