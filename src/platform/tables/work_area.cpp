#include "platform/tables/work_area.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/tables/dbf_layout.h"
#include "platform/tables/table_error.h"

namespace brinsolate::tables {
WorkArea::WorkArea(int number, std::string alias, std::shared_ptr<OpenTable> table, bool shared, bool readOnly)
    : number_(number),
      alias_(std::move(alias)),
      table_(std::move(table)),
      shared_(shared),
      readOnly_(readOnly),
      spoiled_(table_->Fields().size()),
      changed_(table_->Fields().size()) {
    // The table's own bag opens with it and is kept up to date, but sets no order.
    const std::string own = StructuralBagPath(Path());
    if (std::error_code ec; std::filesystem::exists(own, ec)) AddBag(table_->Bag(own));
    GoTop();
}

std::string WorkArea::StructuralBagPath(const std::string& tablePath) {
    const size_t slash = tablePath.find_last_of("\\/");
    const size_t dot = tablePath.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? tablePath.substr(0, dot) : tablePath) + ".CDX";
}

int WorkArea::FieldPos(const std::string& name) const { return FieldIndex(table_->Fields(), name) + 1; }

uint32_t WorkArea::LastRec() const {
    table_->RefreshCount();
    return Count();
}

DbfDate WorkArea::LastUpdate() const {
    const DbfHeader& h = table_->File().Header();
    return DbfDate::FromYmd(h.year, h.month, h.day);
}

// ---- position ----

void WorkArea::Load(uint32_t recno) {
    entryKey_.reset();
    if (recno < 1 || recno > Count()) return Phantom();
    recno_ = recno;
    unread_ = true;
    eof_ = false;
}

void WorkArea::LoadEntry(const KeyList& keys, KeyList::Pos entry) {
    Load(keys.Recno(entry));
    if (!eof_) entryKey_ = std::string(keys.Key(entry));
}

const std::string& WorkArea::Record() const {
    if (!unread_) return buffer_;
    unread_ = false;
    // Another area of the same table may have zapped or packed it meanwhile.
    if (recno_ > Count()) {
        buffer_ = table_->BlankRecord();
    } else {
        buffer_.resize(RecordSize());
        table_->File().Read(recno_, buffer_.data());
    }
    return buffer_;
}

void WorkArea::Phantom() {
    entryKey_.reset();
    recno_ = Count() + 1;
    buffer_ = table_->BlankRecord();
    unread_ = false;
    eof_ = true;
}

void WorkArea::FlushRecord() {
    if (!dirty_) return;
    if (Spoiled()) throw DropSpoiled();
    table_->WriteRecord(recno_, buffer_.data(), changed_);
    dirty_ = false;
    std::fill(changed_.begin(), changed_.end(), false);
}

TableError WorkArea::DropSpoiled() {
    // Written without its memo, the record would reach other programs blank or half filled.
    const uint32_t recno = recno_;
    // An appended record the table never took goes, with its number and
    // locks. One it took (its commit may have failed: the next one writes it)
    // stays as the table holds it, without this change.
    const bool appended = table_->IsUnwrittenAppend(recno);
    if (appended) {
        table_->DropAppend(number_, recno);
        Phantom();
    } else {
        unread_ = true;
    }
    dirty_ = false;
    std::fill(changed_.begin(), changed_.end(), false);
    std::fill(spoiled_.begin(), spoiled_.end(), false);
    spoiledFields_ = 0;
    const std::string which = std::to_string(recno) + " of " + alias_;
    return TableError(TableErrorCode::WriteFailed,
                      appended ? "Record " + which + " is not written: a memo of its change could not be written"
                               : "The change of record " + which + " is not written: a memo of it could not be written",
                      Path());
}

void WorkArea::Reread() {
    if (dirty_ || eof_) return;
    Refresh();
    unread_ = true;
}

bool WorkArea::LockRecord(uint32_t recno) {
    if (!table_->LockRecord(number_, recno)) return false;
    if (recno == recno_) Reread();
    return true;
}

bool WorkArea::LockFile() {
    if (!table_->LockFile(number_)) return false;
    Reread();
    return true;
}

void WorkArea::UnlockAll() {
    // A change a failed memo spoiled is dropped: its locks go with it.
    if (dirty_ && Spoiled()) {
        TableError dropped = DropSpoiled();
        table_->UnlockAll(number_);
        throw dropped;
    }
    // Locks go only after the change is written (Append does the same), so a
    // change is never written without its lock.
    FlushRecord();
    table_->UnlockAll(number_);
}

void WorkArea::GoTo(uint32_t recno) {
    FlushRecord();
    Refresh();
    bof_ = found_ = false;
    Load(recno);
}

void WorkArea::GoTop() {
    FlushRecord();
    Refresh();
    found_ = false;
    if (IndexTag* tag = Controlling()) {
        const KeyList& keys = tag->Keys();
        keys.Size() ? LoadEntry(keys, keys.Begin()) : Phantom();
    } else {
        Load(1);
    }
    bof_ = eof_;
}

void WorkArea::GoBottom() {
    FlushRecord();
    Refresh();
    found_ = false;
    if (IndexTag* tag = Controlling()) {
        const KeyList& keys = tag->Keys();
        keys.Size() ? LoadEntry(keys, keys.Prev(keys.End())) : Phantom();
    } else {
        Load(Count());
    }
    bof_ = eof_;
}

void WorkArea::Skip(int64_t count) {
    FlushRecord();
    found_ = false;
    // A step too lands on the record as other programs last committed it.
    Refresh();
    if (count == 0) return Load(recno_);
    bof_ = false;
    IndexTag* tag = Controlling();
    if (!tag) {
        const int64_t target = int64_t(recno_) + count;
        if (target < 1) {
            GoTop();
            bof_ = true;
        } else {
            Load(uint32_t(std::min<int64_t>(target, int64_t(Count()) + 1)));
        }
        return;
    }
    KeyList::Pos p{};
    bool onEntry = false;  // p is the current record's own entry
    std::string key;
    const auto isEntry = [&](KeyList::Pos at, std::string_view entryKey) {
        const KeyList& keys = tag->Keys();
        return at != keys.End() && keys.Recno(at) == recno_ && keys.Key(at) == entryKey;
    };
    const auto findCurrent = [&] {
        p = tag->Keys().End();
        if (eof_) return;
        key = tag->SortKeyOf(View());
        p = tag->Keys().Find(key, recno_);
        onEntry = isEntry(p, key);
    };
    findCurrent();
    // Held for the rest of the step once taken.
    std::optional<OpenTable::UpdateScope> oneCommit;
    if (!eof_ && !onEntry) {
        // The record's key is not where the order has it: the record and the
        // order were read at different commits of another program. Both are
        // read again while no program writes, so they are of one commit, and
        // the walk goes on from the record's key as it is now.
        oneCommit.emplace(*table_);
        unread_ = true;
        findCurrent();
    }
    // The walk came to the record through an entry the order still holds, yet
    // the record's key is another: the order disagrees with its table, and
    // stepping on could lead back to the record for ever.
    if (!eof_ && entryKey_ && *entryKey_ != key && isEntry(tag->Keys().Find(*entryKey_, recno_), *entryKey_))
        throw TableError(TableErrorCode::CorruptIndex,
                         "Index file corrupt (record " + std::to_string(recno_) + " is not where order " +
                             tag->Definition().name + " has it): " + OrderBag(order_),
                         OrderBag(order_));
    const KeyList& keys = tag->Keys();
    for (int64_t i = 0; i < count; ++i) {
        if (p == keys.End()) return Phantom();
        if (i > 0 || onEntry) p = keys.Next(p);
    }
    for (int64_t i = 0; i > count; --i) {
        if (p == keys.Begin()) {
            GoTop();
            bof_ = true;
            return;
        }
        p = keys.Prev(p);
    }
    p == keys.End() ? Phantom() : LoadEntry(keys, p);
}

// ---- values ----

FieldValue WorkArea::Get(int pos) const {
    const FieldDef& f = Field(pos);
    const std::string_view bytes = std::string_view(Record()).substr(table_->FieldOffset(pos - 1), size_t(f.length));
    if (f.type == 'M') return table_->Memo().Read(MemoFile::BlockOf(bytes));
    return DecodeField(f, bytes);
}

void WorkArea::Put(int pos, const FieldValue& value) {
    if (readOnly_) throw TableError(TableErrorCode::ReadOnly, "Table is read-only: " + alias_, Path());
    // A record gone (an appended one another area dropped) reads blank and is not written.
    if (eof_ || recno_ > Count())
        throw TableError(TableErrorCode::WriteFailed, "No current record to write in " + alias_, Path());
    if (shared_ && !HoldsRecord(recno_) && !HoldsFile())
        throw TableError(TableErrorCode::UnlockedRecord,
                         "Record " + std::to_string(recno_) + " of " + alias_ + " is not locked", Path());
    Record();
    char* field = buffer_.data() + table_->FieldOffset(pos - 1);
    if (Field(pos).type == 'M') {
        const auto* text = std::get_if<std::string>(&value);
        if (!text) throw TableError(TableErrorCode::DataType, "Data type error in field " + Field(pos).name, Path());
        // In new blocks: the memo the record in the file points at stays until the record is written.
        uint32_t block = 0;
        try {
            block = table_->WriteMemo(*text);
        } catch (const TableError&) {
            if (!spoiled_[size_t(pos - 1)]) ++spoiledFields_;
            spoiled_[size_t(pos - 1)] = true;
            dirty_ = true;  // the record's next write drops its change
            throw;
        }
        if (spoiled_[size_t(pos - 1)]) --spoiledFields_;
        spoiled_[size_t(pos - 1)] = false;
        MemoFile::PutBlock(block, field);
    } else {
        EncodeField(Field(pos), value, field);
    }
    dirty_ = true;
    changed_[size_t(pos - 1)] = true;
}

bool WorkArea::Append(bool releaseLocks) {
    if (releaseLocks && dirty_ && Spoiled()) UnlockAll();  // drops the spoiled change with its locks, and throws
    FlushRecord();
    if (readOnly_) throw TableError(TableErrorCode::ReadOnly, "Table is read-only: " + alias_, Path());
    if (table_->FileLockedByOther(number_)) return false;
    if (releaseLocks) UnlockAll();
    const uint32_t recno = table_->Append(number_);
    if (recno == 0) return false;
    if (shared_) table_->LockRecord(number_, recno);
    recno_ = recno;
    entryKey_.reset();
    buffer_ = table_->BlankRecord();
    unread_ = false;
    bof_ = eof_ = found_ = false;
    dirty_ = true;
    return true;
}

void WorkArea::Commit() {
    if (dirty_ && Spoiled()) {
        // Only the change the failed memo spoiled is dropped: the table's
        // other changes (records appended before it) are written still.
        TableError dropped = DropSpoiled();
        try {
            table_->Flush();
        } catch (const TableError& e) {
            throw TableError(e.Code(), std::string(e.what()) + "; " + dropped.what(), e.Path(), e.OsError());
        }
        throw dropped;
    }
    FlushRecord();
    table_->Flush();
}

void WorkArea::Close() {
    try {
        Commit();
    } catch (...) {
        table_->UnlockAll(number_);
        table_.reset();
        throw;
    }
    table_->UnlockAll(number_);
    table_.reset();
}

// ---- orders ----

void WorkArea::AddBag(IndexBag& bag) {
    if (std::find(bags_.begin(), bags_.end(), bag.Path()) != bags_.end()) return;
    bags_.push_back(bag.Path());
    for (const auto& tag : bag.Tags()) orders_.push_back({bag.Path(), tag.get()});
}

void WorkArea::OrdListAdd(const std::string& bagPath) {
    FlushRecord();
    const bool hadOrder = order_ != 0;
    AddBag(table_->Bag(bagPath));
    if (!hadOrder && !orders_.empty()) SetOrder(1);
}

void WorkArea::OrdListClear() {
    FlushRecord();
    const std::string own = StructuralBagPath(Path());
    std::erase_if(bags_, [&](const std::string& path) { return path != own; });
    std::erase_if(orders_, [&](const OrderRef& o) { return o.bagPath != own; });
    SetOrder(0);
}

bool WorkArea::SetOrder(int order) {
    if (order < 0 || order > OrderCount()) return false;
    FlushRecord();
    order_ = order;
    entryKey_.reset();  // an entry of the order set before
    return true;
}

bool WorkArea::SetOrder(const std::string& name) {
    const std::string wanted = UpperName(name);
    for (size_t i = 0; i < orders_.size(); ++i)
        if (orders_[i].tag->Definition().name == wanted) return SetOrder(int(i + 1));
    return false;
}

std::string WorkArea::OrderName(int order) const {
    return order >= 1 && order <= OrderCount() ? orders_[size_t(order - 1)].tag->Definition().name : std::string();
}

std::string WorkArea::OrderBag(int order) const {
    return order >= 1 && order <= OrderCount() ? orders_[size_t(order - 1)].bagPath : std::string();
}

bool WorkArea::CreateOrder(const std::string& bagPath, const TagDefinition& definition, const IndexProgress& progress) {
    FlushRecord();
    OpenTable::UpdateScope scope(*table_);  // other programs neither write the records read nor the bag meanwhile
    TagDefinition d = definition;
    d.name = UpperName(d.name);
    if (d.name.empty()) throw TableError(TableErrorCode::BadExpression, "An order needs a name", bagPath);
    auto tag = std::make_unique<IndexTag>(d, table_->Fields(), table_->View(table_->BlankRecord().data(), 0));
    if (!table_->Build(*tag, progress.every, progress.step)) return false;
    const size_t bagsBefore = table_->BagCount();
    IndexBag& bag = table_->BagForNewTag(bagPath);
    IndexTag* placed = nullptr;
    try {
        // Other programs read their bags again when the table's header says it was written.
        if (!table_->Exclusive() && !readOnly_) table_->File().MarkChanged();
        table_->Flush();  // the table first: a bag must never count records its table does not have yet
        // The tag joins the bag once the bag is written, or the table's close would fail on it again.
        placed = &bag.PutAndSave(std::move(tag), table_->File().RecordsInFile());
    } catch (const TableError&) {
        // A bag this call brought in whose file cannot be written is forgotten.
        if (table_->BagCount() > bagsBefore) table_->DropBag(bag);
        throw;
    }
    AddBag(bag);
    if (std::none_of(orders_.begin(), orders_.end(), [&](const OrderRef& o) { return o.tag == placed; }))
        orders_.push_back({bag.Path(), placed});
    for (size_t i = 0; i < orders_.size(); ++i)
        if (orders_[i].tag == placed) order_ = int(i + 1);
    GoTop();
    return true;
}

void WorkArea::Reindex() {
    FlushRecord();
    OpenTable::UpdateScope scope(*table_);
    for (const std::string& path : bags_) {
        IndexBag& bag = table_->Bag(path);
        for (const auto& tag : bag.Tags()) table_->Build(*tag, 0, {});
        bag.MarkChanged();
    }
    table_->Flush();
    GoTop();
}

bool WorkArea::Seek(const FieldValue& key, bool soft, bool last) {
    FlushRecord();
    Refresh();
    IndexTag* tag = Controlling();
    if (!tag) throw TableError(TableErrorCode::NoOrder, "Seek without a controlling order in " + alias_, Path());
    const KeyList& keys = tag->Keys();
    std::string probe = EncodeSeekKey(tag->Format(), key);
    // A text longer than the key can only match when the rest is blank.
    bool overlong = false;
    if (probe.size() > keys.KeyLength()) {
        overlong = probe.find_first_not_of(' ', keys.KeyLength()) != std::string::npos;
        probe.resize(keys.KeyLength());
    }
    KeyList::Pos p;
    bool found = false;
    if (overlong) {
        p = keys.UpperBound(probe);
    } else if (last) {
        p = keys.UpperBound(probe);
        if (p != keys.Begin() && keys.ComparePrefix(keys.Key(keys.Prev(p)), probe) == 0) {
            p = keys.Prev(p);
            found = true;
        }
    } else {
        p = keys.LowerBound(probe);
        found = p != keys.End() && keys.ComparePrefix(keys.Key(p), probe) == 0;
    }
    bof_ = false;
    (found || soft) && p != keys.End() ? LoadEntry(keys, p) : Phantom();
    found_ = found;
    return found;
}

std::optional<FieldValue> WorkArea::KeyValue() {
    FlushRecord();
    IndexTag* tag = Controlling();
    if (!tag || eof_) return std::nullopt;
    const auto key = tag->KeyOf(View());
    if (!key) return std::nullopt;
    return DecodeKey(tag->Format(), *key);
}

uint32_t WorkArea::KeyNo() {
    FlushRecord();
    IndexTag* tag = Controlling();
    if (eof_) return 0;
    if (!tag) return recno_;
    const auto key = tag->KeyOf(View());
    if (!key) return 0;
    const KeyList& keys = tag->Keys();
    const KeyList::Pos p = keys.Find(*key, recno_);
    if (p == keys.End() || keys.Recno(p) != recno_) return 0;
    return uint32_t(keys.Rank(p) + 1);
}

uint32_t WorkArea::KeyCount() {
    FlushRecord();
    Refresh();
    IndexTag* tag = Controlling();
    return tag ? uint32_t(tag->Keys().Size()) : Count();
}

}  // namespace brinsolate::tables
