#include "platform/tables/open_table.h"

#include <filesystem>

#include "platform/tables/table_error.h"

namespace brinsolate::tables {

OpenTable::OpenTable(const std::string& path, bool readOnly, bool exclusive)
    : file_(path, readOnly),
      memo_(HasMemo(file_.Fields()) ? std::make_unique<MemoFile>(MemoFile::PathFor(path), readOnly) : nullptr),
      exclusive_(exclusive),
      blank_(file_.Header().recordLength, ' ') {
    size_t at = 1;
    for (const FieldDef& f : file_.Fields()) {
        offsets_.push_back(at);
        at += size_t(f.length);
    }
}

IndexBag& OpenTable::Bag(const std::string& path) {
    for (const auto& bag : bags_)
        if (bag->Path() == path) return *bag;
    auto bag = IndexBag::Load(path, Fields(), View(blank_.data(), 0), file_.RecordCount());
    if (bag->NeedsRebuild()) {
        // Left pending by a program that stopped while writing: the table is what holds.
        try {
            for (const auto& tag : bag->Tags()) Build(*tag, 0, {});
        } catch (const TableError& e) {
            if (e.Code() != TableErrorCode::DataType) throw;
            throw TableError(TableErrorCode::CorruptIndex,
                             "Index file corrupt (" + std::string(e.what()) + "): " + path, path);
        }
        bag->Rebuilt();
        if (!file_.ReadOnly()) bag->MarkChanged();
    }
    bags_.push_back(std::move(bag));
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
    tag.Clear();
    std::string record(blank_.size(), ' ');
    const uint32_t count = file_.RecordCount();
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

void OpenTable::WriteRecord(uint32_t recno, const char* record, bool fresh, const std::vector<bool>& changed) {
    std::string before;
    if (!fresh) {
        before.resize(blank_.size());
        file_.Read(recno, before.data());
    }
    MarkBagsPending();
    file_.Write(recno, record);
    UpdateKeys(recno, fresh ? nullptr : before.data(), record, changed);
}

void OpenTable::MarkBagsPending() {
    for (const auto& bag : bags_) bag->MarkPending();
}

void OpenTable::Flush() {
    if (file_.Changed()) MarkBagsPending();
    file_.Flush();
    for (const auto& bag : bags_)
        if (bag->Changed()) bag->Save(file_.RecordCount());
}

bool OpenTable::LockRecord(int area, uint32_t recno) {
    if (exclusive_) return true;
    if (fileLock_ != 0 && fileLock_ != area) return false;
    const auto [it, added] = recordLocks_.emplace(recno, area);
    return added || it->second == area;
}

bool OpenTable::LockFile(int area) {
    if (exclusive_) return true;
    if (fileLock_ != 0 && fileLock_ != area) return false;
    for (const auto& [recno, holder] : recordLocks_)
        if (holder != area) return false;
    fileLock_ = area;
    return true;
}

void OpenTable::UnlockAll(int area) {
    std::erase_if(recordLocks_, [area](const auto& lock) { return lock.second == area; });
    if (fileLock_ == area) fileLock_ = 0;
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
