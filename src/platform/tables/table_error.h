// Errors the table engine raises. Ordinary outcomes (not found, end of table,
// a lock that is held elsewhere) are answers, not errors; these are the faults
// the runtime hands to its error block.
#pragma once

#include <stdexcept>
#include <string>

namespace brinsolate::tables {

enum class TableErrorCode {
    OpenFailed,     // the file could not be opened (missing, no access)
    ShareConflict,  // held exclusively elsewhere, or exclusive wanted while held: retryable
    CreateFailed,
    WriteFailed,
    CorruptTable,  // the file is not a table this engine can read
    CorruptIndex,  // an index bag that fails its checks
    Unsupported,   // memo fields
    ReadOnly,
    UnlockedRecord,  // a write to a shared table without a lock on the record
    AliasInUse,
    BadAlias,
    NoSuchField,
    DataType,   // a value of the wrong type for a field, key or operator
    DataWidth,  // a number too wide for its field
    BadExpression,
    NoOrder,
};

class TableError : public std::runtime_error {
public:
    TableError(TableErrorCode code, std::string message, std::string path = {}, int osError = 0)
        : std::runtime_error(std::move(message)), code_(code), path_(std::move(path)), osError_(osError) {}

    TableErrorCode Code() const { return code_; }
    const std::string& Path() const { return path_; }
    int OsError() const { return osError_; }  // Windows error code of the failed file call, 0 when none
    bool CanRetry() const { return code_ == TableErrorCode::ShareConflict; }

private:
    TableErrorCode code_;
    std::string path_;
    int osError_;
};

}  // namespace brinsolate::tables
