// A work area: one open table seen through its own record buffer, position
// and list of orders. Field numbers and order numbers count from 1.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tables/open_table.h"
#include "platform/tables/table_error.h"

namespace brinsolate::tables {

// Called every `every` records while an order is built; answer false to stop.
struct IndexProgress {
    uint32_t every = 0;
    std::function<bool(uint32_t recno, uint32_t count)> step;
};

class WorkArea {
public:
    WorkArea(int number, std::string alias, std::shared_ptr<OpenTable> table, bool shared, bool readOnly);

    int Number() const { return number_; }
    const std::string& Alias() const { return alias_; }
    const std::string& Path() const { return table_->File().Path(); }
    bool Shared() const { return shared_; }
    bool ReadOnly() const { return readOnly_; }

    // Structure and header.
    int FieldCount() const { return int(table_->Fields().size()); }
    const FieldDef& Field(int pos) const { return table_->Fields()[size_t(pos - 1)]; }
    int FieldPos(const std::string& name) const;  // 0 when there is no such field; any case
    uint16_t HeaderSize() const { return table_->File().Header().headerLength; }
    uint16_t RecordSize() const { return table_->File().Header().recordLength; }
    // In a shared table, the count as the file has it now: other programs may have appended.
    uint32_t LastRec() const;
    DbfDate LastUpdate() const;

    // Position. Past the last record is the phantom record: number LastRec()+1, blank, EOF.
    // In a shared table every move, a step of a walk included, first reads what other
    // programs wrote since.
    uint32_t RecNo() const { return recno_; }
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    bool Found() const { return found_; }
    void SetFound(bool found) { found_ = found; }
    void GoTo(uint32_t recno);  // a number outside the table goes to the phantom record
    void GoTop();
    void GoBottom();
    void Skip(int64_t count);  // 0 writes a changed record and rereads the current one

    // Values of the current record. Put throws TableError(ReadOnly), (UnlockedRecord),
    // (DataType), (DataWidth) or (WriteFailed) on the phantom record and on a
    // record gone (an appended one another area dropped, which reads blank). A memo
    // that cannot be written throws too and spoils the record's change unless
    // the field is put again: the next write of the record (a commit, a move,
    // the close) writes none of it, drops an appended record the table never
    // took (one whose commit failed stays, to be written by the next), and
    // throws TableError(WriteFailed).
    FieldValue Get(int pos) const;
    void Put(int pos, const FieldValue& value);
    // Appends a blank record and makes it current; in a shared table locks it.
    // Answers false when another work area or program holds the file lock,
    // another work area's appended record is not written yet, or another
    // program's append does not end.
    bool Append(bool releaseLocks);
    void Commit();  // writes the record, the table and its bags

    // Locks, held against other work areas and other programs. Locking reads
    // the current record again (unless it was changed here), so a change is
    // made to the record as the last holder of the lock left it. A record the
    // table does not hold is not locked: its number is the next append's.
    bool LockRecord(uint32_t recno);
    bool LockFile();
    // Writes a changed record first: once the lock is gone, another area may
    // write it. A change a failed memo spoiled is dropped, every lock
    // released, and the drop reported (TableError(WriteFailed)); so does
    // Append(true), which then appends nothing.
    void UnlockAll();
    bool HoldsRecord(uint32_t recno) const { return table_->HoldsRecord(number_, recno); }
    bool HoldsFile() const { return table_->HoldsFile(number_); }
    std::vector<uint32_t> LockList() const { return table_->LockList(number_); }

    // Orders. The controlling order 0 is the natural (record number) order.
    void OrdListAdd(const std::string& bagPath);  // throws TableError(OpenFailed) or (CorruptIndex)
    void OrdListClear();                          // keeps the table's own bag
    int OrderCount() const { return int(orders_.size()); }
    int Order() const { return order_; }
    bool SetOrder(int order);
    bool SetOrder(const std::string& name);
    std::string OrderName(int order) const;  // "" for 0 or a number out of range
    std::string OrderBag(int order) const;   // the bag's path
    // Builds an order into a bag (created when missing) and makes it the
    // controlling one; writes the table and the bag. Answers false when the
    // progress step stopped it.
    bool CreateOrder(const std::string& bagPath, const TagDefinition& definition, const IndexProgress& progress = {});
    void Reindex();  // rebuilds every order of the list from its definition; writes the table and the bags

    // Seeks in the controlling order (TableError(NoOrder) without one). A text
    // shorter than the key matches the keys it begins. Not found: a soft seek
    // stays on the next key, else the phantom record.
    bool Seek(const FieldValue& key, bool soft, bool last);
    std::optional<FieldValue> KeyValue();  // of the current record in the controlling order
    uint32_t KeyNo();                      // logical position in the controlling order, 0 when outside
    uint32_t KeyCount();

    // The table's own bag: "<table>.CDX" beside it.
    static std::string StructuralBagPath(const std::string& tablePath);

private:
    friend class WorkAreas;
    void Close();  // commits, releases the locks and the table

    // A bag is named by its path: the table may read its bags anew, keeping their tags.
    struct OrderRef {
        std::string bagPath;
        IndexTag* tag;
    };

    uint32_t Count() const { return table_->File().RecordCount(); }
    // Before a move: what other programs wrote.
    void Refresh() { table_->Refresh(); }
    // After a lock: the current record as the last holder left it.
    void Reread();
    void Load(uint32_t recno);
    // Loads the record of an entry of the controlling order.
    void LoadEntry(const KeyList& keys, KeyList::Pos entry);
    void Phantom();
    void FlushRecord();
    // The current record's change a failed memo write spoiled, to be dropped at its next write.
    bool Spoiled() const { return spoiledFields_ != 0; }
    // Drops that change and answers the TableError(WriteFailed) that reports it.
    TableError DropSpoiled();
    IndexTag* Controlling() const { return order_ ? orders_[size_t(order_ - 1)].tag : nullptr; }
    RecordView View() const { return table_->View(Record().data(), recno_); }
    // The current record's bytes, read from the file on first use after a
    // move: a seek or skip that only asks where it landed reads nothing.
    const std::string& Record() const;
    void AddBag(IndexBag& bag);

    int number_;
    std::string alias_;
    std::shared_ptr<OpenTable> table_;
    bool shared_, readOnly_;

    uint32_t recno_ = 0;
    bool bof_ = false, eof_ = false, found_ = false;
    // The key of the controlling order's entry the last move landed on; none after any other move.
    std::optional<std::string> entryKey_;
    mutable std::string buffer_;
    mutable bool unread_ = false;  // buffer_ waits for the record recno_
    bool dirty_ = false;           // buffer differs from the file, or holds a spoiled change
    // Per field: its memo could not be written, so the change is not to be
    // written; and how many are: a move asks only that count.
    std::vector<bool> spoiled_;
    int spoiledFields_ = 0;
    std::vector<bool> changed_;

    std::vector<OrderRef> orders_;
    std::vector<std::string> bags_;  // paths
    int order_ = 0;
};

}  // namespace brinsolate::tables
