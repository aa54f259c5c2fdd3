#include "data/repair/table_repair.h"

#include <cstdio>
#include <memory>

#include "core/helpers/binary_helpers.h"

#ifdef _WIN32
#include <share.h>
#endif

namespace brinsolate {
namespace {

constexpr int kNewFileEraseAttempts = 100;
constexpr int kIndexEraseAttempts = 50;
// A copy that fails this often (a full disk) will not succeed by waiting.
constexpr int kCopyAttempts = 3;
constexpr size_t kRepairStreamBuffer = 1 << 20;

struct RepairFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using RepairFile = std::unique_ptr<std::FILE, RepairFileCloser>;

// Read-only, and no one else may write (or read) the table while it is checked.
RepairFile OpenTableExclusive(const std::string& path) {
#ifdef _WIN32
    return RepairFile(_fsopen(path.c_str(), "rb", _SH_DENYRW));
#else
    return RepairFile(std::fopen(path.c_str(), "rb"));
#endif
}

bool SeekRepairFile(std::FILE* f, uint64_t offset) {
#ifdef _WIN32
    return _fseeki64(f, int64_t(offset), SEEK_SET) == 0;
#else
    return fseeko(f, off_t(offset), SEEK_SET) == 0;
#endif
}

uint64_t RepairFileSize(std::FILE* f) {
#ifdef _WIN32
    _fseeki64(f, 0, SEEK_END);
    const int64_t size = _ftelli64(f);
#else
    fseeko(f, 0, SEEK_END);
    const int64_t size = ftello(f);
#endif
    SeekRepairFile(f, 0);
    return size < 0 ? 0 : uint64_t(size);
}

// The header agrees with the driver and with the file: its lengths cannot
// send a read outside the file, and its record count cannot make the scan
// run on far past the records the file holds (those past the end are read
// as blanks, but no more than the file holds again).
bool RepairHeaderValid(const DbfHeaderInfo& h, const DriverValues& driver, uint64_t fileSize) {
    if (!driver.opened || h.lastRec != driver.lastRec || h.headerLength != driver.headerLength ||
        h.recordLength != driver.recordLength)
        return false;
    if (h.headerLength <= kDbfHeaderSize || h.recordLength == 0 || h.headerLength > fileSize) return false;
    const uint64_t held = (fileSize - h.headerLength + h.recordLength - 1) / h.recordLength;
    return h.lastRec <= 2 * held + 1;
}

bool CopyForRepair(RepairFiles& files, const std::string& source, const std::string& target) {
    for (int attempt = 0; attempt < kCopyAttempts; ++attempt)
        if (files.Copy(source, target)) return true;
    return false;
}

// Steps of the rebuild that write the new file; FALSE when a write failed.
class NewTableWriter {
public:
    bool Create(const std::string& path) {
        file_.reset(std::fopen(path.c_str(), "wb"));
        if (file_) std::setvbuf(file_.get(), nullptr, _IOFBF, kRepairStreamBuffer);
        return bool(file_);
    }
    void Write(std::string_view bytes) {
        if (ok_ && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) ok_ = false;
    }
    // The record count at offset 4, then everything to the disk.
    bool Finish(uint32_t records) {
        if (ok_ && !SeekRepairFile(file_.get(), 4)) ok_ = false;
        Write(VOVALUE2BYTE(records, 4));
        if (std::fflush(file_.get()) != 0) ok_ = false;
        if (std::fclose(file_.release()) != 0) ok_ = false;
        return ok_;
    }

private:
    RepairFile file_;
    bool ok_ = true;
};

}  // namespace

std::string WithExtension(const std::string& fileName, const std::string& extension) {
    const size_t dot = fileName.rfind('.');
    return (dot == std::string::npos ? fileName : fileName.substr(0, dot)) + "." + extension;
}

std::optional<std::string> COPYNEW(const std::string& fileName, const std::string& folder, RepairFiles& files) {
    const std::string table = folder + fileName, backup = WithExtension(fileName, "OLD"),
                      fresh = WithExtension(fileName, "NEW"), index = WithExtension(fileName, "CDX");
    // A stale index over the new records would point at the wrong ones.
    if (!files.Erase(folder + index, kIndexEraseAttempts)) return "Index Erase Error: " + index;
    if (!CopyForRepair(files, table, folder + backup)) {
        files.Erase(folder + backup, 1);  // a cut backup would pass for the table
        return "Backup Copy Error: " + backup;
    }
    if (CopyForRepair(files, folder + fresh, table)) return std::nullopt;
    // The copy may have erased or cut the table: put the backup back.
    if (CopyForRepair(files, folder + backup, table)) return "Replace Copy Error: " + fresh;
    return "Replace Copy Error: " + fresh + ", the table is in " + backup;
}

TableRepairResult RepairTable(const TableRepairRequest& request, RepairProgress& progress, RepairFiles& files) {
    TableRepairResult result;
    const auto fail = [&](std::string status) {
        result.status = std::move(status);
        result.error = true;
        return result;
    };
    RepairFile table = OpenTableExclusive(request.folder + request.fileName);
    if (!table) return fail(repair_status::kOpenFailed);
    std::setvbuf(table.get(), nullptr, _IOFBF, kRepairStreamBuffer);
    const uint64_t fileSize = RepairFileSize(table.get());

    std::string head(kDbfHeaderSize, '\0');
    if (std::fread(head.data(), 1, head.size(), table.get()) != head.size())
        return fail(repair_status::kValidationFailed);
    const DbfHeaderInfo header = DecodeHeaderInfo(head);
    result.header = header;
    if (!RepairHeaderValid(header, request.driver, fileSize)) return fail(repair_status::kValidationFailed);

    // The whole header block: the descriptors, and the bytes the new file starts with.
    head.resize(header.headerLength);
    if (std::fread(head.data() + kDbfHeaderSize, 1, head.size() - kDbfHeaderSize, table.get()) !=
        head.size() - kDbfHeaderSize)
        return fail(repair_status::kValidationFailed);
    std::vector<RepairField> fields;
    for (size_t at = kDbfHeaderSize; at + kDescriptorSize <= head.size(); at += kDescriptorSize)
        fields.push_back(DecodeDescriptor(std::string_view(head).substr(at, kDescriptorSize)));
    const RecordLayout layout(std::move(fields), request.fileName);
    result.fieldsRead = true;
    result.fields = layout.Fields();
    if (layout.AnyBadDefinition()) return fail(repair_status::kFieldDefinitionError);
    if (layout.RecordLength() != header.recordLength)
        return fail("Record Size Error, Calc: " + std::to_string(layout.RecordLength()));

    NewTableWriter out;
    const std::string newPath = request.folder + WithExtension(request.fileName, "NEW");
    files.Erase(newPath, kNewFileEraseAttempts);
    if (!out.Create(newPath)) return fail(repair_status::kNewFileCreateError);
    out.Write(head);

    std::string record(header.recordLength, ' ');
    for (uint32_t recno = 1; recno <= header.lastRec; ++recno) {
        if (!progress.Record(recno, header.lastRec)) {
            result.cancelled = true;
            break;
        }
        const size_t got = std::fread(record.data(), 1, record.size(), table.get());
        if (got < record.size()) record.replace(got, record.size() - got, record.size() - got, ' ');
        if (auto entry = layout.Check(recno, record)) {
            result.errors.push_back({recno, std::move(*entry)});
        } else {
            ++result.goodRecords;
            out.Write(record);
        }
    }
    const uint64_t endOfRecords = header.headerLength + uint64_t(header.lastRec) * header.recordLength;
    if (fileSize > endOfRecords && SeekRepairFile(table.get(), endOfRecords)) {
        const int endMark = std::fgetc(table.get());
        if (endMark != EOF) out.Write(std::string(1, char(endMark)));
    }
    const bool written = out.Finish(result.goodRecords);
    table.reset();

    if (!written) return fail(repair_status::kNewFileWriteError);
    if (result.cancelled) {
        result.status = request.english ? "Cancel..." : "Batal...";
        return result;
    }
    if (result.errors.empty()) {
        result.status = repair_status::kOk;
        return result;
    }
    result.status = "Found " + std::to_string(result.errors.size()) + " Bad Record(s)";
    result.error = true;
    if (auto failure = COPYNEW(request.fileName, request.folder, files)) result.status = *failure;
    else result.replaced = true;
    return result;
}

}  // namespace brinsolate
