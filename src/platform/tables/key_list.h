// The sorted entries (key, record number) of one index tag, held in chunks of
// a few hundred so that inserting into a million keys moves little memory.
// Equal keys keep record-number order; a descending tag reverses only the keys.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brinsolate::tables {

class KeyList {
public:
    struct Pos {
        size_t chunk = 0, offset = 0;
        bool operator==(const Pos&) const = default;
    };

    KeyList(size_t keyLength, bool descending) : keyLength_(keyLength), descending_(descending) {}

    size_t KeyLength() const { return keyLength_; }
    size_t Size() const { return size_; }
    void Clear();

    // Answers false, adding nothing, when the entry is there already.
    bool Insert(std::string_view key, uint32_t recno);
    // Adds an entry after the last one, as a sorted list is read back; answers
    // false, adding nothing, when it does not sort after the last.
    bool Append(std::string_view key, uint32_t recno);
    // Answers false, taking nothing, when the entry is not there.
    bool Erase(std::string_view key, uint32_t recno);

    // First entry not before (key, recno); End when none.
    Pos Find(std::string_view key, uint32_t recno) const;
    // First entry whose key, cut to the prefix's length, is not before / is after the prefix.
    Pos LowerBound(std::string_view prefix) const;
    Pos UpperBound(std::string_view prefix) const;

    Pos Begin() const { return Normal({0, 0}); }
    Pos End() const { return {chunks_.size(), 0}; }
    Pos Next(Pos p) const { return Normal({p.chunk, p.offset + 1}); }
    Pos Prev(Pos p) const;  // p must not be Begin
    std::string_view Key(Pos p) const;
    uint32_t Recno(Pos p) const { return chunks_[p.chunk].recnos[p.offset]; }
    size_t Rank(Pos p) const;  // entries before p

    // Calls visit(keys, recnos) for each run of entries, in order: the keys of
    // KeyLength() bytes each, one per record number.
    template <class Visit>
    void ForEachRun(Visit visit) const {
        for (const Chunk& c : chunks_) visit(std::string_view(c.keys), std::span<const uint32_t>(c.recnos));
    }

    // Compares a key with a prefix in this list's order: < 0 before, 0 same prefix, > 0 after.
    int ComparePrefix(std::string_view key, std::string_view prefix) const;

private:
    struct Chunk {
        std::string keys;  // keyLength_ bytes per entry
        std::vector<uint32_t> recnos;
        size_t Count() const { return recnos.size(); }
    };

    Pos Normal(Pos p) const;
    // Moves the upper half of a full chunk to a new chunk after it, with room
    // for a full chunk's entries, and answers where `p` is now. A chunk is
    // split before an entry goes in, never grown past its room: growing it
    // would copy it into new memory twice its size, and a process pays for
    // each page of memory new to it.
    Pos Split(Pos p);
    int CompareEntry(std::string_view key, uint32_t recno, const Chunk& c, size_t i) const;
    template <class Before>
    Pos PartitionPoint(Before entryBefore) const;

    size_t keyLength_;
    bool descending_;
    size_t size_ = 0;
    std::vector<Chunk> chunks_;
};

}  // namespace brinsolate::tables
