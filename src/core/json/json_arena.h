#pragma once
// Where the reader makes the nodes of a tree and keeps the bytes of its
// string values. A server page of 50,000 rows is close to a million small
// nodes; taking them one by one from the general heap, and handing them
// back, costs more than reading the text. The reader instead cuts them from
// the large blocks of one arena per text. The arena counts the nodes cut
// from it and goes when the count falls to zero, with the last node of the
// tree; a node kept on its own keeps its whole arena.
// A string value's bytes are not counted: they live as long as its node.
// Only the reader cuts, on its own thread, so it counts its cuts plainly and
// adds them to the shared count once, when it is done; until then a large
// reading share keeps the arena whatever nodes go meanwhile.
//
// Released blocks wait in a process-wide reserve (up to 128 MB) for the next
// text: memory fresh from the system costs a page fault per page, which on a
// virtual machine takes longer than reading the bytes that fill it.
#include <ext/atomicity.h>  // __gnu_cxx::__is_single_threaded

#include <atomic>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace brinsolate {

class JsonArena {
public:
    // A new arena, held by the reader until FinishReading.
    static JsonArena* Create() { return new JsonArena(); }
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    // Called by the reader once, after its last Allocate: the nodes still
    // alive hold the arena from now on; none alive frees it.
    void FinishReading() { Drop(kReadingShare - cut_); }
    // A node gone.
    void Release() { Drop(1); }

    // For the reader only: the node cut holds the arena once. Inline, with
    // the alignment known at the call: it is a power of two, and a division
    // by a runtime value cost more than the rest of the cut.
    void* Allocate(std::size_t bytes, std::size_t alignment) {
        ++cut_;
        return Place(bytes, alignment);
    }
    // For the reader only: a copy of a string value's bytes, which lives as
    // long as the arena (the value's node lives in it too).
    std::string_view CopyText(std::string_view text) {
        if (text.empty()) return {};
        auto* bytes = static_cast<char*>(Place(text.size(), 1));
        std::memcpy(bytes, text.data(), text.size());
        return {bytes, text.size()};
    }

    static constexpr std::size_t kBlockSize = 64 * 1024;
    static constexpr std::size_t kReserveBlocks = 2048;  // 128 MB

private:
    // More than any text has nodes, less than wraps around.
    static constexpr std::size_t kReadingShare = std::numeric_limits<std::size_t>::max() / 2;

    JsonArena() = default;
    ~JsonArena();

    void* Place(std::size_t bytes, std::size_t alignment) {
        const std::size_t start = (used_ + alignment - 1) & ~(alignment - 1);
        if (bytes > kBlockSize / 4 || start + bytes > kBlockSize) return PlaceSlow(bytes);
        used_ = start + bytes;
        return blocks_.back().get() + start;
    }
    void* PlaceSlow(std::size_t bytes);  // a new block, or a piece of its own

    // As the standard library's shared counts do: no locked instruction
    // while the process has a single thread (a second one can only start
    // after the plain writes, which it then sees).
    void Drop(std::size_t count) {
        std::size_t before;
        if (__gnu_cxx::__is_single_threaded()) {
            before = holders_.load(std::memory_order_relaxed);
            holders_.store(before - count, std::memory_order_relaxed);
        } else {
            before = holders_.fetch_sub(count, std::memory_order_acq_rel);
        }
        if (before == count) delete this;
    }

    std::atomic<std::size_t> holders_{kReadingShare};
    std::size_t cut_ = 0;                                 // nodes cut (not texts), counted by the reader
    std::vector<std::unique_ptr<std::byte[]>> blocks_;    // each kBlockSize
    std::vector<std::unique_ptr<std::byte[]>> oversize_;  // pieces larger than a quarter block
    std::size_t used_ = kBlockSize;                       // in the last block
};

// An allocator for std::allocate_shared that cuts from an arena; a released
// node gives its memory back only with the whole arena.
template <class T>
class JsonArenaAllocator {
public:
    using value_type = T;

    explicit JsonArenaAllocator(JsonArena* arena) : arena_(arena) {}
    template <class U>
    JsonArenaAllocator(const JsonArenaAllocator<U>& other) : arena_(other.arena_) {}

    T* allocate(std::size_t count) { return static_cast<T*>(arena_->Allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T*, std::size_t) { arena_->Release(); }

    template <class U>
    bool operator==(const JsonArenaAllocator<U>& other) const {
        return arena_ == other.arena_;
    }

private:
    template <class U>
    friend class JsonArenaAllocator;
    JsonArena* arena_;
};

}  // namespace brinsolate
