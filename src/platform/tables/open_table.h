// A table file as this process holds it: one per file, shared by every work
// area that opened it, with the index bags loaded for it and the locks the
// work areas hold. Sharing and locks are settled here, inside the process.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/tables/dbf_file.h"
#include "platform/tables/index_bag.h"
#include "platform/tables/memo_file.h"

namespace brinsolate::tables {

class OpenTable {
public:
    OpenTable(const std::string& path, bool readOnly, bool exclusive);

    DbfFile& File() { return file_; }
    // The memo file; only a table with memo fields has one.
    MemoFile& Memo() { return *memo_; }
    const std::vector<FieldDef>& Fields() const { return file_.Fields(); }
    bool Exclusive() const { return exclusive_; }
    const std::string& BlankRecord() const { return blank_; }
    RecordView View(const char* record, uint32_t recno) const { return {file_.Fields(), offsets_, record, recno}; }
    size_t FieldOffset(int field) const { return offsets_[size_t(field)]; }

    // The bag of that file, loaded on first use. Throws TableError(OpenFailed) or (CorruptIndex).
    IndexBag& Bag(const std::string& path);
    // The bag to add a tag to: loaded, read from its file, or new when the file is missing or damaged.
    IndexBag& BagForNewTag(const std::string& path);
    size_t BagCount() const { return bags_.size(); }
    // Forgets a bag no work area uses (one whose first write failed).
    void DropBag(const IndexBag& bag);
    // Builds the keys of a tag from every record; the step call may stop the build (answer false).
    bool Build(IndexTag& tag, uint32_t every, const std::function<bool(uint32_t, uint32_t)>& step);

    // Writes a record and keeps every loaded tag in step with it; `fresh` for a
    // record appended since it was last written, `changed` flags the fields written.
    void WriteRecord(uint32_t recno, const char* record, bool fresh, const std::vector<bool>& changed);
    // Writes the table and the changed bags. Throws TableError(WriteFailed).
    void Flush();

    // Locks by work-area number. In an exclusive table every lock is granted and none is listed.
    bool LockRecord(int area, uint32_t recno);
    bool LockFile(int area);
    void UnlockAll(int area);
    bool HoldsRecord(int area, uint32_t recno) const;
    bool HoldsFile(int area) const;
    bool FileLockedByOther(int area) const;
    std::vector<uint32_t> LockList(int area) const;

private:
    void UpdateKeys(uint32_t recno, const char* before, const char* after, const std::vector<bool>& changed);
    // Before the table's file changes: the bags on disk say they may fall behind it.
    void MarkBagsPending();

    DbfFile file_;
    std::unique_ptr<MemoFile> memo_;
    bool exclusive_;
    std::vector<size_t> offsets_;
    std::string blank_;
    std::vector<std::unique_ptr<IndexBag>> bags_;
    std::map<uint32_t, int> recordLocks_;  // record -> area
    int fileLock_ = 0;                     // area holding the file lock, 0 none
};

}  // namespace brinsolate::tables
