// What this program holds of a shared table's locks between programs: bytes
// of the table's file far past its records, at the same offsets in every
// program, so they keep other programs' locks out without keeping anyone
// from reading (a table stays below 2 GiB, as dBASE's own do):
//   update   0x7FFFFFFE          one program at a time writes the table and
//                                 brings its view up to what the others wrote
//   append   0x7FFFFFFD          a new record number, from the append until
//                                 the record and its count are written
//   records  0x7FFFFFFC down     one byte per record number (numbers 2^24
//                                 apart share a byte)
//   file     the record bytes and the append byte
// Which work area of the program holds what is OpenTable's business; it asks
// here only for locks the program does not hold yet.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace brinsolate::tables {

class TableLocks {
public:
    TableLocks(std::FILE* file, std::string path, bool readOnly)
        : file_(file), path_(std::move(path)), readOnly_(readOnly) {}
    ~TableLocks();  // releases whatever is held
    TableLocks(const TableLocks&) = delete;
    TableLocks& operator=(const TableLocks&) = delete;

    // One try each; a record is also granted while the program holds the file lock.
    bool LockRecord(uint32_t recno);
    void UnlockRecord(uint32_t recno);
    bool LockFile();
    void UnlockFile();
    // Waits a while for another program's append to finish; false when it does not.
    bool LockAppend();
    void UnlockAppend();
    // Waits for another program's write to finish. Throws TableError(ShareConflict) when it does not.
    void LockUpdate();
    void UnlockUpdate();

private:
    bool TryLock(uint32_t offset, uint32_t length);
    void Unlock(uint32_t offset, uint32_t length);
    // A byte in the file lock's range no longer needed for itself stays locked as part of the file lock.
    void Release(uint32_t offset);

    std::FILE* file_;
    std::string path_;
    bool readOnly_;
    std::map<uint32_t, int> recordBytes_;                    // record bytes locked -> records of this program on them
    std::set<uint32_t> coveredRecords_;                      // records granted under the file lock
    std::vector<std::pair<uint32_t, uint32_t>> filePieces_;  // the file lock: offset, length
    bool fileHeld_ = false;
    bool append_ = false;         // the append byte locked for itself
    bool appendCovered_ = false;  // an append granted under the file lock
    bool update_ = false;
};

}  // namespace brinsolate::tables
