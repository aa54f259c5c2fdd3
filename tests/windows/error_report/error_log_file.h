// The error log "VOError.log" beside the test program, written for a test
// and removed after it.
#pragma once

#include <fstream>
#include <string>

#include "core/errors/error_log.h"

namespace brinsolate::testing {

class ErrorLogFile {
public:
    explicit ErrorLogFile(const std::string& contents = "report\r\n") {
        std::ofstream(ErrorLogPath(), std::ios::binary) << contents;
    }
    ~ErrorLogFile() { ::DeleteFileA(ErrorLogPath().c_str()); }
    ErrorLogFile(const ErrorLogFile&) = delete;
    ErrorLogFile& operator=(const ErrorLogFile&) = delete;

    static bool Exists() { return ::GetFileAttributesA(ErrorLogPath().c_str()) != INVALID_FILE_ATTRIBUTES; }
};

}  // namespace brinsolate::testing
