// The changes made to one tag's keys since its bag was last written, in the
// order they were made: what the bag appends to its key log at the next
// commit, so that a commit writes what changed, not every key. Past a share
// of the keys (a rebuild, a change to every record) the changes are no longer
// kept and the bag is written whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brinsolate::tables {

// The key log of a bag is kept to about 1/kKeyLogShare of its keys: past it the bag is written whole.
inline constexpr size_t kKeyLogShare = 32;

class KeyChanges {
public:
    explicit KeyChanges(size_t keyLength) : keyLength_(keyLength) {}

    // An entry added to or taken from a list now holding `keyCount` entries.
    void Inserted(std::string_view key, uint32_t recno, size_t keyCount) { Add(true, key, recno, keyCount); }
    void Erased(std::string_view key, uint32_t recno, size_t keyCount) { Add(false, key, recno, keyCount); }
    // Every key may have changed: the bag is to be written whole.
    void All();
    bool Whole() const { return whole_; }
    size_t Count() const { return changes_.size(); }
    // Calls visit(inserted, key, recno) for each change, in order.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (size_t i = 0; i < changes_.size(); ++i)
            visit(changes_[i].inserted, std::string_view(keys_).substr(i * keyLength_, keyLength_), changes_[i].recno);
    }
    // The bag holds the keys as they are now.
    void Saved();

private:
    struct Change {
        uint32_t recno;
        bool inserted;
    };

    void Add(bool inserted, std::string_view key, uint32_t recno, size_t keyCount);

    size_t keyLength_;
    std::string keys_;  // keyLength_ bytes per change
    std::vector<Change> changes_;
    bool whole_ = false;
};

}  // namespace brinsolate::tables
