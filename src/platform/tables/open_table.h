// A table file as this process holds it: one per file, shared by every work
// area that opened it, with the index bags loaded for it and the locks the
// work areas hold. Between the work areas of the process sharing and locks
// are settled here; between programs by the operating system (shared_file.h,
// table_locks.h).
//
// A table opened shared may be written by other programs at the same time.
// Each write of it is then written through, the bags with it, while the
// update lock keeps the others out; before it, and before a move, the
// program reads what the others wrote: the header's count of writes tells
// whether they did, and then the count, the records and the bags are read
// again. An append holds the append lock from the new record number, taken
// from the count in the file, until the record is written.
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
#include "platform/tables/table_locks.h"

namespace brinsolate::tables {

class OpenTable {
public:
    // Throws TableError(ShareConflict) while another program's open keeps the
    // file out, (OpenFailed), (CorruptTable).
    OpenTable(const std::string& path, bool readOnly, bool exclusive);
    ~OpenTable() = default;  // writes nothing: what a failed close left unwritten is dropped

    // While one lives no other program writes a shared table, and this one
    // has read what the others wrote (nests; nothing for an exclusive table).
    // Throws TableError(ShareConflict) when another program's write never ends.
    class UpdateScope {
    public:
        explicit UpdateScope(OpenTable& table);
        ~UpdateScope();
        UpdateScope(const UpdateScope&) = delete;
        UpdateScope& operator=(const UpdateScope&) = delete;

    private:
        OpenTable& table_;
    };

    DbfFile& File() { return file_; }
    // The memo file; only a table with memo fields has one.
    MemoFile& Memo() { return *memo_; }
    // Writes a memo in new blocks and answers its block (see MemoFile::Write).
    uint32_t WriteMemo(std::string_view text);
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
    // Builds the keys of a tag from every record written (an appended record
    // gets its keys when it is written); the step call may stop the build (answer false).
    bool Build(IndexTag& tag, uint32_t every, const std::function<bool(uint32_t, uint32_t)>& step);

    // Reads what other programs wrote to a shared table since this one last
    // looked: one read of the header when they wrote nothing.
    void Refresh();
    // The record count of a shared table as the file has it now (one read; never throws).
    void RefreshCount();
    // Appends a blank record for the work area and answers its number; 0 when
    // another area or program holds the file lock, another area's appended
    // record is not written yet, or another program's append does not end.
    // The record reaches the file, and other programs, once it is written.
    uint32_t Append(int area);
    // Forgets the work area's appended record before it is written, with its
    // record lock (and the append lock, when nothing else of this program waits).
    void DropAppend(int area, uint32_t recno);
    // Writes a record and keeps every loaded tag in step with it; `changed`
    // flags the fields written. A record the table took once has its keys,
    // also when that commit failed: they are replaced, not added again.
    void WriteRecord(uint32_t recno, const char* record, const std::vector<bool>& changed);
    // Record `recno` is appended and not written yet: it has no keys.
    bool IsUnwrittenAppend(uint32_t recno) const { return file_.IsUnwrittenAppend(recno); }
    // Writes the table and the changed bags. Throws TableError(WriteFailed)
    // when a bag cannot be marked pending or the table cannot be written; a
    // bag that cannot be written after the table is left pending.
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
    void FlushChanges();
    // Reads a bag of the table; a pending one gets its keys from the table.
    std::unique_ptr<IndexBag> LoadBag(const std::string& path);
    bool BuildKeys(IndexTag& tag, uint32_t count, uint32_t every, const std::function<bool(uint32_t, uint32_t)>& step);
    // A shared table: what other programs wrote, read again under the update lock.
    void Sync();
    // A bag pending on disk: a program may have stopped between changing the
    // table and its commit, and its header did not tell.
    bool BagPendingOnDisk();
    void ReloadBags();

    DbfFile file_;
    std::unique_ptr<MemoFile> memo_;
    bool exclusive_;
    std::vector<size_t> offsets_;
    std::string blank_;
    std::vector<std::unique_ptr<IndexBag>> bags_;
    std::map<uint32_t, int> recordLocks_;  // record -> area
    int fileLock_ = 0;                     // area holding the file lock, 0 none
    std::unique_ptr<TableLocks> locks_;    // between programs, for a shared table
    int updateDepth_ = 0;                  // UpdateScopes alive
    bool bagsCurrent_ = true;              // false after a failed reload of the bags
};

}  // namespace brinsolate::tables
