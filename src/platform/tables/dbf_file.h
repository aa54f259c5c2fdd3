// One DBF file on disk: its header and its records. Appended records collect
// in memory and reach the file in large writes; the header's count, its date
// and the end mark are written on Flush. A file shared with other programs
// also counts its writes in the header (bytes 16-19, which dBASE reserves for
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
    // The records in the file, without those appended since and not yet written.
    uint32_t RecordsInFile() const { return onDisk_; }
    // The header or the end mark waits to be written (by Flush).
    bool Changed() const { return changed_; }
    // The header is to be written at the next Flush (in a shared file: other programs then read the table again).
    void MarkChanged() { changed_ = true; }

    // Record bytes (deletion byte first), record numbers from 1. A record read
    // right after the one before it comes from a block read ahead with it
    // (a scan); any other read takes just the record (a keyed seek) and keeps
    // it, so a record read again is not read from the file again.
    void Read(uint32_t recno, char* record);
    void Write(uint32_t recno, const char* record);
    // Throws TableError(WriteFailed) when the table holds the most records its count can say.
    uint32_t Append(const char* record);
    // Writes pending records and, when anything changed, the header and the end mark.
    // Throws TableError(WriteFailed).
    void Flush();

    // A shared file: whether another program has written since this one last
    // read or wrote the header (one read of it).
    bool ChangedElsewhere();
    // A shared file: takes the header's count, date and write count as the
    // file has them now, and forgets the records read before, when another
    // program has written; answers whether it had. The records appended here
    // and not yet written follow the file's (other programs append only under
    // the append lock this program holds meanwhile).
    bool Reload();
    // A shared file: takes just the header's count, when no record appended here waits.
    void ReloadCount();

private:
    // In 64 bits: a long is 32 bits on Windows, and the record count goes up to 2^32 - 1.
    uint64_t Offset(uint64_t recno) const { return header_.headerLength + (recno - 1) * header_.recordLength; }
    void SeekTo(uint64_t offset, const char* what);
    // Reads bytes of the file at `offset`; answers the count read.
    size_t ReadAt(uint64_t offset, char* bytes, size_t count);
    void WritePending();
    [[noreturn]] void Fail(const char* what) const;
    // The header's first bytes as the file has them now (date, count, write count).
    std::string ReadHeadStart();

    std::string path_;
    bool readOnly_;
    bool shared_;
    std::FILE* file_ = nullptr;
    DbfHeader header_;
    uint32_t onDisk_ = 0;      // records already in the file
    std::string pending_;      // records onDisk_+1 .. recordCount
    bool changed_ = false;     // header or end mark to be written
    std::string headStart_;    // the header's first 20 bytes as last read or written (a shared file)
    bool unflushed_ = false;   // written through the stream and not yet flushed (reads bypass it)
    uint32_t lastRead_ = 0;    // the record read last
    uint32_t aheadFirst_ = 0;  // records aheadFirst_ .. + ahead_.size() / length, read ahead; 0 none
    std::string ahead_;
    RecordCache cache_{0};  // records read one at a time
};

}  // namespace brinsolate::tables
