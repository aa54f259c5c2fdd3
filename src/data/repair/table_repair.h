// The repair's work on one table file: compare its header with what the
// table driver reports, check its field descriptors and every record, write
// the good records to "<name>.NEW" beside it and, when bad records were
// found, replace the table by that file (the old one kept as "<name>.OLD").
// Nothing here needs a window: the caller hands in the driver's values, a
// per-record progress and cancel call, and the erase and copy operations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/repair/dbf_header_info.h"
#include "data/repair/record_layout.h"

namespace brinsolate {

// The table as the driver opened it; `opened` FALSE when it refused it.
struct DriverValues {
    bool opened = false;
    uint32_t lastRec = 0;
    uint32_t headerLength = 0;
    uint32_t recordLength = 0;
};

class RepairProgress {
public:
    virtual ~RepairProgress() = default;
    // Before record `recno` of `count` is read: FALSE cancels the run.
    virtual bool Record(uint32_t recno, uint32_t count) = 0;
};

// The file operations the replacement uses; the window's show their own
// messages, the tests' fail on demand.
class RepairFiles {
public:
    virtual ~RepairFiles() = default;
    // TRUE when the file is gone (also when it never existed).
    virtual bool Erase(const std::string& path, int attempts) = 0;
    // Copies over an existing target; TRUE when it succeeded.
    virtual bool Copy(const std::string& source, const std::string& target) = 0;
};

struct RecordError {
    uint32_t recno = 0;
    std::string text;
};

struct TableRepairResult {
    std::string status;
    bool error = false;
    std::optional<DbfHeaderInfo> header;  // once the first 32 bytes were read
    bool fieldsRead = false;              // fields and errors hold what the panes show
    std::vector<RepairField> fields;
    std::vector<RecordError> errors;
    uint32_t goodRecords = 0;
    bool cancelled = false;
    bool replaced = false;  // the table is now the rebuilt file
};

struct TableRepairRequest {
    std::string folder;    // with its closing separator
    std::string fileName;  // "MEMBER.MC2"
    DriverValues driver;
    bool english = true;  // the language of the cancel status
};

// Checks and rebuilds one table; on bad records replaces it through COPYNEW.
TableRepairResult RepairTable(const TableRepairRequest& request, RepairProgress& progress, RepairFiles& files);

// Puts "<name>.NEW" in the table's place: the index erased, the table copied
// to "<name>.OLD", the new file copied over the table. Each copy is tried a
// few times; when one still fails, the table is left (or put back) as it was
// and the answer names what failed. Nothing when the table was replaced.
std::optional<std::string> COPYNEW(const std::string& fileName, const std::string& folder, RepairFiles& files);

// The statuses a run gives besides its record counts.
namespace repair_status {
inline constexpr const char* kOk = "Ok...";
inline constexpr const char* kOpenFailed = "Open failed";
inline constexpr const char* kValidationFailed = "Validation failed...";
inline constexpr const char* kFieldDefinitionError = "Field Definition Error...";
inline constexpr const char* kNewFileCreateError = "New File Create Error...";
inline constexpr const char* kNewFileWriteError = "New File Write Error...";
}  // namespace repair_status

// The file name with its extension replaced ("MEMBER.MC2", "NEW" -> "MEMBER.NEW").
std::string WithExtension(const std::string& fileName, const std::string& extension);

}  // namespace brinsolate
