#include "platform/tables/dbf_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>

#include "platform/tables/file_seek.h"
#include "platform/tables/memo_file.h"
#include "platform/tables/os_error.h"
#include "platform/tables/shared_file.h"
#include "platform/tables/table_error.h"

namespace brinsolate::tables {
namespace {

constexpr size_t kPendingLimit = 1 << 20;  // write appended records in blocks of about 1 MiB
constexpr size_t kReadAhead = 1 << 16;     // a scan reads records in blocks of about 64 KiB
// The header's bytes a shared file reads again: signature, date, count, lengths, then 12-15
// reserved and 16-19 the count of writes.
constexpr size_t kHeadStart = 20;
constexpr size_t kWriteCountAt = 16;

uint32_t LittleEndian32(const char* p) {
    return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 |
           uint32_t(uint8_t(p[3])) << 24;
}

void PutLittleEndian32(char* p, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) p[i] = char(v >> (8 * i));
}

void StampToday(DbfHeader& header) {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    header.year = local->tm_year + 1900;
    header.month = local->tm_mon + 1;
    header.day = local->tm_mday;
}

}  // namespace

void DbfFile::Create(const std::string& path, const std::vector<FieldDef>& definitions) {
    std::vector<FieldDef> fields = definitions;
    for (FieldDef& f : fields) {
        f.name = UpperName(f.name);
        // A memo field holds a block number, whatever length the caller gave it.
        if (f.type == 'M') f.length = kMemoFieldLength;
    }
    CheckFieldDefs(fields);
    DbfHeader header;
    header.fields = fields;
    if (HasMemo(fields)) header.signature = kSignatureFptMemo;
    header.headerLength = uint16_t(HeaderLengthFor(fields.size()));  // CheckFieldDefs keeps both within 16 bits
    header.recordLength = uint16_t(RecordLengthFor(fields));
    StampToday(header);
    std::string bytes = EncodeHeader(header);
    bytes += kEndMark;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw TableError(TableErrorCode::CreateFailed, "Cannot create " + path, path, LastOsError());
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int closed = std::fclose(f);
    if (!written || closed != 0) {
        const int err = LastOsError();
        std::remove(path.c_str());
        throw TableError(TableErrorCode::CreateFailed, "Cannot write " + path, path, err);
    }
    if (HasMemo(fields)) {
        try {
            MemoFile::Create(MemoFile::PathFor(path));
        } catch (const TableError&) {
            std::remove(path.c_str());
            throw;
        }
    }
}

DbfFile::DbfFile(const std::string& path, bool readOnly, bool exclusive)
    : path_(path), readOnly_(readOnly), shared_(!exclusive) {
    file_ = OpenSharedFile(path, readOnly, exclusive);
    try {
        std::string head(32, '\0');
        if (std::fread(head.data(), 1, 32, file_) != 32)
            throw TableError(TableErrorCode::CorruptTable, "Corrupt table (short header): " + path, path);
        head.resize(std::max<size_t>(32, HeaderLengthOf(head)));
        if (std::fread(head.data() + 32, 1, head.size() - 32, file_) != head.size() - 32)
            throw TableError(TableErrorCode::CorruptTable, "Corrupt table (short header): " + path, path);
        header_ = DecodeHeader(head, path);
        headStart_ = head.substr(0, kHeadStart);
        const int64_t size = Seek64(file_, 0, SEEK_END) == 0 ? Tell64(file_) : -1;
        if (size < 0) throw TableError(TableErrorCode::OpenFailed, "Cannot read " + path, path, LastOsError());
        // A count beyond the file's end means a damaged table, which only the repair may touch.
        if (uint64_t(size) < Offset(uint64_t(header_.recordCount) + 1))
            throw TableError(TableErrorCode::CorruptTable, "Corrupt table (record count): " + path, path);
    } catch (...) {
        std::fclose(file_);
        throw;
    }
    counted_ = onDisk_ = header_.recordCount;
    cache_ = RecordCache(header_.recordLength);
}

// Nothing is written here: a table whose owner could not flush it (its bags could not be
// marked pending, say) must stay as the last flush left it.
DbfFile::~DbfFile() { std::fclose(file_); }

void DbfFile::Fail(const char* what, int osError) const {
    throw TableError(TableErrorCode::WriteFailed, std::string("Cannot ") + what + " " + path_, path_, osError);
}

void DbfFile::ForgetReads() {
    lastRead_ = aheadFirst_ = 0;
    ahead_.clear();
    cache_.Clear();
}

void DbfFile::Read(uint32_t recno, char* record) {
    const size_t length = header_.recordLength;
    if (recno > onDisk_) {
        std::memcpy(record, pending_.data() + size_t(recno - onDisk_ - 1) * length, length);
        return;
    }
    const bool following = recno == lastRead_ + 1;
    lastRead_ = recno;
    const uint64_t aheadCount = ahead_.size() / length;
    if (aheadFirst_ != 0 && recno >= aheadFirst_ && recno - aheadFirst_ < aheadCount) {
        std::memcpy(record, ahead_.data() + size_t(recno - aheadFirst_) * length, length);
        return;
    }
    if (!following) {
        if (const char* held = cache_.Find(recno)) {
            std::memcpy(record, held, length);
            return;
        }
        if (ReadAt(file_, Offset(recno), record, length) != length) Fail("read", LastOsError());
        cache_.Keep(recno, record, onDisk_);
        return;
    }
    const uint32_t count = uint32_t(std::min<uint64_t>(std::max<size_t>(1, kReadAhead / length), onDisk_ - recno + 1));
    ahead_.resize(size_t(count) * length);
    aheadFirst_ = 0;
    if (ReadAt(file_, Offset(recno), ahead_.data(), ahead_.size()) != ahead_.size()) Fail("read", LastOsError());
    aheadFirst_ = recno;
    std::memcpy(record, ahead_.data(), length);
}

void DbfFile::Write(uint32_t recno, const char* record) {
    const size_t length = header_.recordLength;
    changed_ = true;
    if (recno > onDisk_) {
        std::memcpy(pending_.data() + size_t(recno - onDisk_ - 1) * length, record, length);
        if (recno == unwritten_) unwritten_ = 0;
        return;
    }
    if (WriteAt(file_, Offset(recno), record, length) != 0) {
        const int error = LastOsError();
        ForgetReads();  // the file may hold the record half written
        Fail("write", error);
    }
    if (aheadFirst_ != 0 && recno >= aheadFirst_ && recno - aheadFirst_ < ahead_.size() / length)
        std::memcpy(ahead_.data() + size_t(recno - aheadFirst_) * length, record, length);
    cache_.Update(recno, record);
}

uint32_t DbfFile::Append(const char* record) {
    if (header_.recordCount == UINT32_MAX)
        throw TableError(TableErrorCode::WriteFailed, "The table holds as many records as it can: " + path_, path_);
    if (pending_.size() + header_.recordLength > kPendingLimit) DropWritten(WriteWaiting());
    pending_.append(record, header_.recordLength);
    unwritten_ = ++header_.recordCount;
    changed_ = true;
    return header_.recordCount;
}

void DbfFile::DropAppend() {
    if (unwritten_ == 0) return;
    pending_.resize(pending_.size() - header_.recordLength);
    unwritten_ = 0;
    --header_.recordCount;
}

void DbfFile::WritePastRecords(uint64_t offset, const char* bytes, size_t count) {
    if (WriteAt(file_, offset, bytes, count) == 0) return;
    // A full disk takes part of a write that grows the file: the file is cut
    // back to the records it holds and their end mark, as the last Flush left
    // it. Cutting a file and writing over its last byte take no room.
    const int error = LastOsError();
    CutBack();
    Fail("write", error);
}

bool DbfFile::CutBack() {
    const uint64_t end = Offset(uint64_t(onDisk_) + 1);
    return Truncate64(file_, end + 1) == 0 && WriteAt(file_, end, &kEndMark, 1) == 0;
}

uint32_t DbfFile::WriteWaiting() {
    const uint32_t written = WrittenCount();
    WritePastRecords(Offset(uint64_t(onDisk_) + 1), pending_.data(), size_t(written - onDisk_) * header_.recordLength);
    return written;
}

void DbfFile::DropWritten(uint32_t recno) {
    pending_.erase(0, size_t(recno - onDisk_) * header_.recordLength);
    onDisk_ = recno;
}

void DbfFile::Flush() {
    if (!changed_ || readOnly_) return;
    // The records leave memory only once the header counts them: should the
    // end mark or the header fail, the next Flush writes them again (another
    // program's commit may meanwhile write its end mark over the first).
    const uint32_t written = WriteWaiting();
    // The header last: its count says what the file holds.
    WritePastRecords(Offset(uint64_t(written) + 1), &kEndMark, 1);
    StampToday(header_);
    std::string head = EncodeHeader(header_);
    PutLittleEndian32(head.data() + 4, written);
    size_t headBytes = 12;
    if (shared_) {
        // The count of writes tells the other programs to read the table again.
        head.replace(12, 4, headStart_, 12, 4);
        PutLittleEndian32(head.data() + kWriteCountAt, LittleEndian32(headStart_.data() + kWriteCountAt) + 1);
        headBytes = kHeadStart;
    }
    if (WriteAt(file_, 0, head.data(), headBytes) != 0) {
        // An I/O error may refuse a write that landed: the header is written
        // back as the file had it and the file cut back to its records, so
        // the failed commit leaves nothing of itself. Should that fail too,
        // the file's header is not known.
        const int error = LastOsError();
        DecodeDate(headStart_);
        if (WriteAt(file_, 0, headStart_.data(), headBytes) == 0) CutBack();
        Fail("write", error);
    }
    DropWritten(written);
    counted_ = written;
    changed_ = false;
    headStart_.assign(head, 0, kHeadStart);
}

void DbfFile::DecodeDate(const std::string& head) {
    header_.year = 1900 + uint8_t(head[1]);
    header_.month = uint8_t(head[2]);
    header_.day = uint8_t(head[3]);
}

std::string DbfFile::ReadHeadStart() {
    std::string head(kHeadStart, '\0');
    if (ReadAt(file_, 0, head.data(), head.size()) != head.size()) Fail("read", LastOsError());
    return head;
}

bool DbfFile::ChangedElsewhere() { return ReadHeadStart() != headStart_; }

bool DbfFile::Reload() {
    std::string head = ReadHeadStart();
    if (head == headStart_) return false;
    if (header_.recordCount == counted_) header_.recordCount = onDisk_ = counted_ = LittleEndian32(head.data() + 4);
    DecodeDate(head);
    headStart_ = std::move(head);
    ForgetReads();  // whatever was read may have been written since
    return true;
}

void DbfFile::ReloadCount() {
    if (header_.recordCount != counted_) return;
    char count[4];
    // Unread, the count stays as known; the next move reads the header again.
    if (ReadAt(file_, 4, count, sizeof count) != sizeof count) return;
    header_.recordCount = onDisk_ = counted_ = LittleEndian32(count);
}

}  // namespace brinsolate::tables
