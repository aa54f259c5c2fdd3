#include "platform/tables/record_cache.h"

#include <algorithm>
#include <cstring>

namespace brinsolate::tables {

const char* RecordCache::Find(uint32_t recno) const {
    if (held_.empty()) return nullptr;
    const size_t slot = Slot(recno);
    return held_[slot] == recno ? bytes_.get() + slot * length_ : nullptr;
}

void RecordCache::Keep(uint32_t recno, const char* record, uint32_t recordCount) {
    // Sized for the table as it is; a table that has since grown twice as large gets a larger cache.
    const size_t wanted = std::min<size_t>(recordCount, std::max<size_t>(1, kBudget / std::max<size_t>(1, length_)));
    if (held_.size() < wanted / 2 || held_.empty()) {
        if (wanted == 0) return;
        bytes_.reset(new char[wanted * length_]);
        held_.assign(wanted, 0);
    }
    const size_t slot = Slot(recno);
    held_[slot] = recno;
    std::memcpy(bytes_.get() + slot * length_, record, length_);
}

void RecordCache::Update(uint32_t recno, const char* record) {
    if (held_.empty() || held_[Slot(recno)] != recno) return;
    std::memcpy(bytes_.get() + Slot(recno) * length_, record, length_);
}

void RecordCache::Clear() {
    held_.clear();
    bytes_.reset();
}

}  // namespace brinsolate::tables
