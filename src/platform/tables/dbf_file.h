// One DBF file on disk: its header and its records. Appended records collect
// in memory and reach the file in large writes; the end mark, then the
// header's count and date are written on Flush, so the count never runs ahead
// of the records the file holds. A record a Flush writes is dropped from
// memory only once the header counts it (a failed Flush keeps it for the
// next), and an appended record stays out of the file until it has been
// written once (it is blank before). A file shared with other programs also
// counts its writes in the header (bytes 16-19, which dBASE reserves for
// multi-user use), so each program can tell when another has written.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/tables/dbf_layout.h"
#include "platform/tables/record_cache.h"

namespace brinsolate::tables {

class DbfFile {
public:
    // Creates (replacing) an empty table, with its empty memo file when it has
    // memo fields. Throws TableError(CreateFailed).
    static void Create(const std::string& path, const std::vector<FieldDef>& fields);

    // Opens the file exclusively or shared with other programs. Throws
    // TableError(ShareConflict) while another program's open keeps it out,
    // (OpenFailed) or (CorruptTable).
    DbfFile(const std::string& path, bool readOnly, bool exclusive);
    ~DbfFile();  // closes without writing: what is not flushed is dropped
    DbfFile(const DbfFile&) = delete;
    DbfFile& operator=(const DbfFile&) = delete;

    const std::string& Path() const { return path_; }
    const DbfHeader& Header() const { return header_; }
    const std::vector<FieldDef>& Fields() const { return header_.fields; }
    bool ReadOnly() const { return readOnly_; }
    std::FILE* Stream() const { return file_; }
    uint32_t RecordCount() const { return header_.recordCount; }
    // The records the file's header counts: those the last Flush wrote, or
    // another program's commit, as last read. A bag saved with the table counts these.
    uint32_t RecordsInFile() const { return counted_; }
    // The records a Flush writes: all but an appended one that Write has not reached yet.
    uint32_t WrittenCount() const { return unwritten_ != 0 ? unwritten_ - 1 : header_.recordCount; }
    bool HoldsUnwrittenAppend() const { return unwritten_ != 0; }
    // Record `recno` is the appended one Write has not reached: it has no keys yet.
    bool IsUnwrittenAppend(uint32_t recno) const { return unwritten_ != 0 && unwritten_ == recno; }
    // The header or the end mark waits to be written (by Flush).
    bool Changed() const { return changed_; }
    // The header is to be written at the next Flush (in a shared file: other programs then read the table again).
    void MarkChanged() { changed_ = true; }

    // Record bytes (deletion byte first), record numbers from 1. A record read
    // right after the one before it comes from a block read ahead with it
    // (a scan); any other read takes just the record (a keyed seek) and keeps
    // it, so a record read again is not read from the file again.
    void Read(uint32_t recno, char* record);
    // A record in the file is written through. Throws TableError(WriteFailed);
    // the record is then read from the file again.
    void Write(uint32_t recno, const char* record);
    // Appends a record held in memory until it is written. Throws
    // TableError(WriteFailed), appending nothing, when the table holds the most
    // records its count can say or the records before cannot be written.
    uint32_t Append(const char* record);
    // Forgets the record appended last, while Write has not reached it.
    void DropAppend();
    // When anything changed: writes the pending records (not an appended one
    // still unwritten), the end mark, then the header. Throws
    // TableError(WriteFailed): the file is then cut back to the records it
    // held, and every record the header does not count stays for the next
    // Flush. A header write that fails (an I/O error, which may let it land)
    // is written back as it was first; should that fail too, the header's
    // bytes are not known.
    void Flush();

    // A shared file: whether another program has written since this one last
    // read or wrote the header (one read of it).
    bool ChangedElsewhere();
    // Forgets the records read ahead and kept: the file holds them otherwise
    // (a program stopped before its commit wrote the header that says so).
    void ForgetReads();
    // A shared file: takes the header's count, date and write count as the
    // file has them now, and forgets the records read before, when another
    // program has written; answers whether it had. While records of this
    // program wait to be counted it keeps the count: it holds the append lock
    // meanwhile, so the others appended nothing, and the file's count is at
    // most the one it wrote (a header write reported failed may have landed).
    bool Reload();
    // A shared file: takes just the header's count, when no record of this program waits to be counted.
    void ReloadCount();

private:
    // In 64 bits: a long is 32 bits on Windows, and the record count goes up to 2^32 - 1.
    uint64_t Offset(uint64_t recno) const { return header_.headerLength + (recno - 1) * header_.recordLength; }
    // Writes the records not in the file yet (not an appended one still
    // unwritten) after those it holds, keeping them in memory; answers the
    // records the file then holds.
    uint32_t WriteWaiting();
    // The file holds the records up to `recno`: they leave memory.
    void DropWritten(uint32_t recno);
    // Writes past the records in the file; a failed write is cut back (see Flush).
    void WritePastRecords(uint64_t offset, const char* bytes, size_t count);
    // Cuts the file back to the records it holds and their end mark; answers whether it could.
    bool CutBack();
    // Takes the date of the header's first bytes.
    void DecodeDate(const std::string& head);
    [[noreturn]] void Fail(const char* what, int osError) const;
    // The header's first bytes as the file has them now (date, count, write count).
    std::string ReadHeadStart();

    std::string path_;
    bool readOnly_;
    bool shared_;
    std::FILE* file_ = nullptr;
    DbfHeader header_;
    uint32_t counted_ = 0;     // records the file's header counts
    uint32_t onDisk_ = 0;      // records already in the file: counted, or written ahead in blocks (see Append)
    std::string pending_;      // records onDisk_+1 .. recordCount
    uint32_t unwritten_ = 0;   // the record appended last while Write has not reached it; 0 none
    bool changed_ = false;     // header or end mark to be written
    std::string headStart_;    // the header's first 20 bytes as last read or written
    uint32_t lastRead_ = 0;    // the record read last
    uint32_t aheadFirst_ = 0;  // records aheadFirst_ .. + ahead_.size() / length, read ahead; 0 none
    std::string ahead_;
    RecordCache cache_{0};  // records read one at a time
};

}  // namespace brinsolate::tables
