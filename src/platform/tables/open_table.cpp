#include "platform/tables/open_table.h"

#include <algorithm>
#include <filesystem>

#include "platform/tables/table_error.h"

namespace brinsolate::tables {

OpenTable::OpenTable(const std::string& path, bool readOnly, bool exclusive)
    : file_(path, readOnly, exclusive),
      memo_(HasMemo(file_.Fields()) ? std::make_unique<MemoFile>(MemoFile::PathFor(path), readOnly, !exclusive)
                                    : nullptr),
      exclusive_(exclusive),
      blank_(file_.Header().recordLength, ' '),
      locks_(exclusive ? nullptr : std::make_unique<TableLocks>(file_.Stream(), path, readOnly)) {
    size_t at = 1;
    for (const FieldDef& f : file_.Fields()) {
        offsets_.push_back(at);
        at += size_t(f.length);
    }
}

OpenTable::UpdateScope::UpdateScope(OpenTable& table) : table_(table) {
    if (table_.exclusive_) return;
    if (table_.updateDepth_ == 0) {
        table_.locks_->LockUpdate();
        try {
            table_.Sync();
        } catch (...) {
            table_.locks_->UnlockUpdate();
            throw;
        }
    }
    ++table_.updateDepth_;
}

OpenTable::UpdateScope::~UpdateScope() {
    if (!table_.exclusive_ && --table_.updateDepth_ == 0) table_.locks_->UnlockUpdate();
}

void OpenTable::Sync() {
    const bool reloaded = file_.Reload();
    if (!reloaded && bagsCurrent_ && !BagPendingOnDisk()) return;
    // A program stopped mid-commit may have written a record in place: what
    // was read of it before is read again, and the bags are built from the table.
    if (!reloaded) file_.ForgetReads();
    bagsCurrent_ = false;
    ReloadBags();
    bagsCurrent_ = true;
}

bool OpenTable::BagPendingOnDisk() {
    return std::any_of(bags_.begin(), bags_.end(), [](const auto& bag) { return bag->PendingOnDisk(); });
}

void OpenTable::Refresh() {
    if (exclusive_ || updateDepth_ > 0 || (bagsCurrent_ && !file_.ChangedElsewhere())) return;
    UpdateScope scope(*this);
}

void OpenTable::RefreshCount() {
    if (!exclusive_ && updateDepth_ == 0) file_.ReloadCount();
}

std::unique_ptr<IndexBag> OpenTable::LoadBag(const std::string& path) {
    // A shared table's bag counts the records its header counts; an
    // exclusive table's, every record it has (none may wait at a load).
    const uint32_t counted = exclusive_ ? file_.RecordCount() : file_.RecordsInFile();
    auto bag = IndexBag::Load(path, Fields(), View(blank_.data(), 0), counted);
    // Left pending by a program that stopped while writing, the keys are
    // built from the table, which is what holds; so are they while records
    // written here wait to be counted (their commit failed): the bag on disk
    // lacks their keys.
    if (bag->NeedsRebuild() || file_.WrittenCount() > counted) {
        try {
            for (const auto& tag : bag->Tags()) BuildKeys(*tag, file_.WrittenCount(), 0, {});
        } catch (const TableError& e) {
            if (e.Code() != TableErrorCode::DataType) throw;
            throw TableError(TableErrorCode::CorruptIndex,
                             "Index file corrupt (" + std::string(e.what()) + "): " + path, path);
        }
        bag->Rebuilt();
        if (!file_.ReadOnly()) bag->MarkChanged();
    }
    return bag;
}

void OpenTable::ReloadBags() {
    // The bags as the file has them, with the keys of the records written here
    // (a record appended here gets its keys when it is written).
    std::vector<std::unique_ptr<IndexBag>> fresh;
    for (const auto& held : bags_) fresh.push_back(LoadBag(held->Path()));
    for (size_t i = 0; i < bags_.size(); ++i) {
        // Work areas point at this program's tags: those take the keys read and join the bag read.
        auto& read = fresh[i]->Tags();
        for (auto& mine : bags_[i]->Tags()) {
            const auto same = std::find_if(read.begin(), read.end(), [&](const auto& tag) {
                return tag->Definition().name == mine->Definition().name;
            });
            if (same != read.end()) {
                *mine = std::move(**same);
                *same = std::move(mine);
            } else {
                BuildKeys(*mine, file_.WrittenCount(), 0, {});
                if (!file_.ReadOnly()) fresh[i]->MarkChanged();
                read.push_back(std::move(mine));
            }
        }
    }
    bags_ = std::move(fresh);
}

IndexBag& OpenTable::Bag(const std::string& path) {
    for (const auto& bag : bags_)
        if (bag->Path() == path) return *bag;
    UpdateScope scope(*this);
    bags_.push_back(LoadBag(path));
    return *bags_.back();
}

IndexBag& OpenTable::BagForNewTag(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        try {
            return Bag(path);
        } catch (const TableError& e) {
            if (e.Code() != TableErrorCode::CorruptIndex) throw;
            // A damaged bag is rewritten from scratch by the tag that is built now.
        }
    }
    for (const auto& bag : bags_)
        if (bag->Path() == path) return *bag;
    bags_.push_back(std::make_unique<IndexBag>(path));
    return *bags_.back();
}

void OpenTable::DropBag(const IndexBag& bag) {
    std::erase_if(bags_, [&](const std::unique_ptr<IndexBag>& held) { return held.get() == &bag; });
}

bool OpenTable::Build(IndexTag& tag, uint32_t every, const std::function<bool(uint32_t, uint32_t)>& step) {
    return BuildKeys(tag, file_.WrittenCount(), every, step);
}

bool OpenTable::BuildKeys(IndexTag& tag, uint32_t count, uint32_t every,
                          const std::function<bool(uint32_t, uint32_t)>& step) {
    tag.Clear();
    std::string record(blank_.size(), ' ');
    for (uint32_t recno = 1; recno <= count; ++recno) {
        file_.Read(recno, record.data());
        if (auto key = tag.KeyOf(View(record.data(), recno))) tag.Insert(*key, recno);
        if (every > 0 && step && recno % every == 0 && !step(recno, count)) return false;
    }
    return true;
}

void OpenTable::UpdateKeys(uint32_t recno, const char* before, const char* after, const std::vector<bool>& changed) {
    for (const auto& bag : bags_) {
        if (!before) bag->MarkChanged();  // the bag records the table's record count
        for (const auto& tag : bag->Tags()) {
            if (before) {
                bool affected = false;
                for (size_t f = 0; f < changed.size() && !affected; ++f) affected = changed[f] && tag->Reads(int(f));
                if (!affected) continue;
            }
            const auto oldKey = before ? tag->KeyOf(View(before, recno)) : std::nullopt;
            const auto newKey = tag->KeyOf(View(after, recno));
            if (oldKey == newKey) continue;
            if (oldKey) tag->Erase(*oldKey, recno);
            if (newKey) tag->Insert(*newKey, recno);
            bag->MarkChanged();
        }
    }
}

void OpenTable::WriteRecord(uint32_t recno, const char* record, const std::vector<bool>& changed) {
    UpdateScope scope(*this);
    const bool fresh = file_.IsUnwrittenAppend(recno);
    std::string before;
    if (!fresh) {
        before.resize(blank_.size());
        file_.Read(recno, before.data());
    }
    MarkBagsPending();
    file_.Write(recno, record);
    UpdateKeys(recno, fresh ? nullptr : before.data(), record, changed);
    // Other programs see the record, its keys and the table's count at once.
    if (!exclusive_) FlushChanges();
}

void OpenTable::MarkBagsPending() {
    for (const auto& bag : bags_) bag->MarkPending();
}

void OpenTable::Flush() {
    if (exclusive_) return FlushChanges();
    const bool changed =
        file_.Changed() || std::any_of(bags_.begin(), bags_.end(), [](const auto& bag) { return bag->Changed(); });
    if (!changed) return;
    UpdateScope scope(*this);
    FlushChanges();
}

void OpenTable::FlushChanges() {
    // Should a bag not take its pending mark, the table is not written: its
    // bags still agree with it. A commit that writes only the header's count
    // of writes (below) changes no record: a bag whose last save failed is
    // pending on disk, or in step, and its save is guarded as any other.
    if (file_.Changed()) MarkBagsPending();
    // A bag written tells other programs through the table's header to read it again.
    if (!exclusive_ && std::any_of(bags_.begin(), bags_.end(), [](const auto& bag) { return bag->Changed(); }))
        file_.MarkChanged();
    file_.Flush();
    for (const auto& bag : bags_) {
        if (!bag->Changed()) continue;
        try {
            bag->Save(file_.RecordsInFile());
        } catch (const TableError&) {
            // The table holds the commit: reported failed, it would be made a
            // second time. A bag that cannot be written (a full disk keeps it
            // from growing) stays pending on disk, so its next load rebuilds
            // it from the table, and is written whole at the next commit.
        }
    }
    // Every record appended here is in the file and counted: other programs may append after it.
    if (locks_ && file_.RecordsInFile() == file_.RecordCount()) locks_->UnlockAppend();
}

uint32_t OpenTable::Append(int area) {
    // Another work area's appended record is not written yet: a record after
    // it could reach the file only with it, blank and without its keys. The
    // append waits for it, as one in another program does.
    if (FileLockedByOther(area) || file_.HoldsUnwrittenAppend()) return 0;
    if (locks_) {
        if (!locks_->LockAppend()) return 0;
        try {
            Refresh();  // the new record follows the last one any program appended
        } catch (...) {
            if (file_.RecordsInFile() == file_.RecordCount()) locks_->UnlockAppend();
            throw;
        }
    }
    return file_.Append(blank_.data());
}

void OpenTable::DropAppend(int area, uint32_t recno) {
    file_.DropAppend();
    if (const auto lock = recordLocks_.find(recno); lock != recordLocks_.end() && lock->second == area) {
        recordLocks_.erase(lock);
        locks_->UnlockRecord(recno);
    }
    if (locks_ && file_.RecordsInFile() == file_.RecordCount()) locks_->UnlockAppend();
}

uint32_t OpenTable::WriteMemo(std::string_view text) {
    UpdateScope scope(*this);
    return memo_->Write(text);
}

bool OpenTable::LockRecord(int area, uint32_t recno) {
    if (exclusive_) return true;
    if (fileLock_ != 0 && fileLock_ != area) return false;
    if (const auto it = recordLocks_.find(recno); it != recordLocks_.end()) return it->second == area;
    // Only a record the table holds (another program's appends read first):
    // a number past them is the next append's, whose area locks it. An
    // appended record another area dropped is gone, and its lock with it.
    if (recno > file_.RecordCount()) RefreshCount();
    if (recno == 0 || recno > file_.RecordCount()) return false;
    if (!locks_->LockRecord(recno)) return false;  // held by another program
    recordLocks_.emplace(recno, area);
    return true;
}

bool OpenTable::LockFile(int area) {
    if (exclusive_ || fileLock_ == area) return true;
    if (fileLock_ != 0) return false;
    for (const auto& [recno, holder] : recordLocks_)
        if (holder != area) return false;
    if (!locks_->LockFile()) return false;
    fileLock_ = area;
    return true;
}

void OpenTable::UnlockAll(int area) {
    std::erase_if(recordLocks_, [&](const auto& lock) {
        if (lock.second != area) return false;
        locks_->UnlockRecord(lock.first);
        return true;
    });
    if (fileLock_ == area) {
        locks_->UnlockFile();
        fileLock_ = 0;
    }
}

bool OpenTable::HoldsRecord(int area, uint32_t recno) const {
    if (exclusive_) return true;
    const auto it = recordLocks_.find(recno);
    return it != recordLocks_.end() && it->second == area;
}

bool OpenTable::HoldsFile(int area) const { return exclusive_ || fileLock_ == area; }

bool OpenTable::FileLockedByOther(int area) const { return fileLock_ != 0 && fileLock_ != area; }

std::vector<uint32_t> OpenTable::LockList(int area) const {
    std::vector<uint32_t> list;
    for (const auto& [recno, holder] : recordLocks_)
        if (holder == area) list.push_back(recno);
    return list;
}

}  // namespace brinsolate::tables
