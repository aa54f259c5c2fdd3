#include "platform/tables/key_changes.h"

#include <algorithm>

namespace brinsolate::tables {
namespace {

// Below this many changes the list is kept whatever the size of the keys: a small bag's log is short anyway.
constexpr size_t kFewChanges = 256;

}  // namespace

void KeyChanges::Add(bool inserted, std::string_view key, uint32_t recno, size_t keyCount) {
    if (whole_) return;
    if (changes_.size() >= std::max(keyCount / kKeyLogShare, kFewChanges)) return All();
    keys_.append(key.data(), keyLength_);
    changes_.push_back({recno, inserted});
}

void KeyChanges::All() {
    whole_ = true;
    keys_ = std::string();
    changes_ = std::vector<Change>();
}

void KeyChanges::Saved() {
    whole_ = false;
    keys_.clear();
    changes_.clear();
}

}  // namespace brinsolate::tables
