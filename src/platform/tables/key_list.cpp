/*
 * Keeps a tag's (key, record number) entries sorted in chunks of at most kChunkLimit entries, each
 * a packed key string beside a record-number vector. Every search runs through PartitionPoint: a
 * binary search over the chunks by their last entry, then one inside a chunk. Find, LowerBound and
 * UpperBound differ only in the before-test. Insert splits a full chunk rather than growing it,
 * and Erase drops a chunk that empties, so every chunk has a last entry to search by.
 */
#include "platform/tables/key_list.h"

#include <algorithm>
#include <cstring>

namespace brinsolate::tables {
namespace {

constexpr size_t kChunkLimit = 512;

}  // namespace

void KeyList::Clear() {
    chunks_.clear();
    size_ = 0;
}

KeyList::Pos KeyList::Normal(Pos p) const {
    // Steps into the next chunk when the offset passes a chunk's end; past the last chunk it gives
    // End.
    while (p.chunk < chunks_.size() && p.offset >= chunks_[p.chunk].Count()) {
        ++p.chunk;
        p.offset = 0;
    }
    return p.chunk < chunks_.size() ? p : End();
}

KeyList::Pos KeyList::Prev(Pos p) const {
    if (p.offset > 0) return {p.chunk, p.offset - 1};
    // Offset 0 means the previous chunk's last entry, which is why p must not be Begin.
    const size_t chunk = p.chunk - 1;
    return {chunk, chunks_[chunk].Count() - 1};
}

std::string_view KeyList::Key(Pos p) const {
    return std::string_view(chunks_[p.chunk].keys).substr(p.offset * keyLength_, keyLength_);
}

size_t KeyList::Rank(Pos p) const {
    size_t rank = p.offset;
    // Sums the counts of earlier chunks, one step per chunk; End gives Size().
    for (size_t c = 0; c < p.chunk && c < chunks_.size(); ++c) rank += chunks_[c].Count();
    return rank;
}

int KeyList::ComparePrefix(std::string_view key, std::string_view prefix) const {
    // Only the prefix's bytes are compared, so with prefix "AB" both "ABC " and "ABZ " give 0.
    const int c = std::memcmp(key.data(), prefix.data(), std::min(prefix.size(), key.size()));
    return descending_ ? -c : c;
}

int KeyList::CompareEntry(std::string_view key, uint32_t recno, const Chunk& c, size_t i) const {
    // Sign of (entry i) minus (key, recno) in list order.
    int k = std::memcmp(c.keys.data() + i * keyLength_, key.data(), keyLength_);
    if (descending_) k = -k;
    if (k != 0) return k;
    // Record numbers ascend even in a descending list, so equal keys keep record order.
    return c.recnos[i] < recno ? -1 : c.recnos[i] > recno ? 1 : 0;
}

template <class Before>
KeyList::Pos KeyList::PartitionPoint(Before entryBefore) const {
    // The first chunk whose last entry is not before the target, then the entry inside it.
    size_t lo = 0, hi = chunks_.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        // If a chunk's last entry is before the target, the whole chunk is.
        if (entryBefore(chunks_[mid], chunks_[mid].Count() - 1)) lo = mid + 1;
        else hi = mid;
    }
    if (lo == chunks_.size()) return End();
    const Chunk& c = chunks_[lo];
    size_t a = 0, b = c.Count();
    while (a < b) {
        const size_t mid = (a + b) / 2;
        if (entryBefore(c, mid)) a = mid + 1;
        else b = mid;
    }
    return {lo, a};
}

KeyList::Pos KeyList::Find(std::string_view key, uint32_t recno) const {
    return PartitionPoint([&](const Chunk& c, size_t i) { return CompareEntry(key, recno, c, i) < 0; });
}

KeyList::Pos KeyList::LowerBound(std::string_view prefix) const {
    return PartitionPoint([&](const Chunk& c, size_t i) {
        return ComparePrefix(std::string_view(c.keys).substr(i * keyLength_, keyLength_), prefix) < 0;
    });
}

KeyList::Pos KeyList::UpperBound(std::string_view prefix) const {
    return PartitionPoint([&](const Chunk& c, size_t i) {
        return ComparePrefix(std::string_view(c.keys).substr(i * keyLength_, keyLength_), prefix) <= 0;
    });
}

bool KeyList::Insert(std::string_view key, uint32_t recno) {
    Pos p = Find(key, recno);
    // Find gives the first entry not before the new one; if it compares equal, the pair is already
    // there.
    if (p != End() && CompareEntry(key, recno, chunks_[p.chunk], p.offset) == 0) return false;
    if (p == End()) {
        if (chunks_.empty() || chunks_.back().Count() >= kChunkLimit) chunks_.emplace_back();
        p = {chunks_.size() - 1, chunks_.back().Count()};
    } else if (chunks_[p.chunk].Count() >= kChunkLimit) {
        // Splitting first keeps every chunk within kChunkLimit.
        p = Split(p);
    }
    Chunk& c = chunks_[p.chunk];
    c.keys.insert(p.offset * keyLength_, key.data(), keyLength_);
    c.recnos.insert(c.recnos.begin() + std::ptrdiff_t(p.offset), recno);
    ++size_;
    return true;
}

KeyList::Pos KeyList::Split(Pos p) {
    Chunk& c = chunks_[p.chunk];
    const size_t half = c.Count() / 2;
    Chunk upper;
    upper.keys.reserve(kChunkLimit * keyLength_);
    upper.recnos.reserve(kChunkLimit);
    upper.keys.assign(c.keys, half * keyLength_);
    upper.recnos.assign(c.recnos.begin() + std::ptrdiff_t(half), c.recnos.end());
    c.keys.resize(half * keyLength_);
    c.recnos.resize(half);
    chunks_.insert(chunks_.begin() + std::ptrdiff_t(p.chunk) + 1, std::move(upper));
    // For a 512-entry chunk, half is 256: offset 100 stays put, and offset 300 becomes offset 44
    // of the new chunk.
    return p.offset <= half ? p : Pos{p.chunk + 1, p.offset - half};
}

bool KeyList::Append(std::string_view key, uint32_t recno) {
    if (size_ > 0 && CompareEntry(key, recno, chunks_.back(), chunks_.back().Count() - 1) >= 0) return false;
    if (chunks_.empty() || chunks_.back().Count() >= kChunkLimit) {
        chunks_.emplace_back();
        chunks_.back().keys.reserve(kChunkLimit * keyLength_);
        chunks_.back().recnos.reserve(kChunkLimit);
    }
    Chunk& c = chunks_.back();
    c.keys.append(key.data(), keyLength_);
    c.recnos.push_back(recno);
    ++size_;
    return true;
}

bool KeyList::Erase(std::string_view key, uint32_t recno) {
    const Pos p = Find(key, recno);
    // The entry found must match both key and record number, or nothing is taken.
    if (p == End() || Recno(p) != recno || Key(p) != key) return false;
    Chunk& c = chunks_[p.chunk];
    c.keys.erase(p.offset * keyLength_, keyLength_);
    c.recnos.erase(c.recnos.begin() + std::ptrdiff_t(p.offset));
    --size_;
    // An emptied chunk is removed, since every search reads each chunk's last entry.
    if (c.recnos.empty()) chunks_.erase(chunks_.begin() + std::ptrdiff_t(p.chunk));
    return true;
}

}  // namespace brinsolate::tables
