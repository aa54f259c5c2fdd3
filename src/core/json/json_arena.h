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
//
// A block starts on a multiple of its size and names its arena in its first
// bytes, so that a node finds its arena from its own address: the allocator
// the nodes are made with is then empty, and the shared count beside each
// node holds no copy of it (8 bytes less a node, of 72). The blocks are cut
// in runs of sixteen from one piece of the heap each: the heap's own aligned
// pieces each wasted a page or two, resident, beside the block.
#include <ext/atomicity.h>  // __gnu_cxx::__is_single_threaded

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace brinsolate {

class JsonArena {
public:
    // A new arena, the one the thread's nodes are made in until FinishReading.
    static JsonArena* Create() {
        auto* arena = new JsonArena();
        arena->outer_ = std::exchange(reading_, arena);
        return arena;
    }
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    // Called by the reader once, after its last Allocate: the nodes still
    // alive hold the arena from now on; none alive frees it.
    void FinishReading() {
        reading_ = outer_;
        Drop(kReadingShare - cut_);
    }
    // The arena the thread's reader is making nodes in.
    static JsonArena& Reading() { return *reading_; }
    // The arena of a node made by Allocate.
    static JsonArena& Of(const void* node) {
        const auto block = reinterpret_cast<std::uintptr_t>(node) & ~std::uintptr_t{kBlockSize - 1};
        return **reinterpret_cast<JsonArena* const*>(block);
    }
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

    // The start of each block: the arena, and the run of blocks it was cut
    // from; the room after it stays aligned for every node type.
    static constexpr std::size_t kBlockHeader = 16;
    static_assert(2 * sizeof(void*) <= kBlockHeader && kBlockHeader % alignof(std::max_align_t) == 0);

private:
    // More than any text has nodes, less than wraps around.
    static constexpr std::size_t kReadingShare = std::numeric_limits<std::size_t>::max() / 2;

    JsonArena() = default;
    ~JsonArena();

    void* Place(std::size_t bytes, std::size_t alignment) {
        const std::size_t start = (used_ + alignment - 1) & ~(alignment - 1);
        if (bytes > kBlockSize / 4 || start + bytes > kBlockSize) return PlaceSlow(bytes);
        used_ = start + bytes;
        return blocks_.back() + start;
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

    static thread_local JsonArena* reading_;
    JsonArena* outer_ = nullptr;  // the arena read in before, should a reader start within another
    std::atomic<std::size_t> holders_{kReadingShare};
    std::size_t cut_ = 0;                                 // nodes cut (not texts), counted by the reader
    std::vector<std::byte*> blocks_;                      // each kBlockSize, from the reserve
    std::vector<std::unique_ptr<std::byte[]>> oversize_;  // pieces larger than a quarter block
    std::size_t used_ = kBlockSize;                       // in the last block
};

// An allocator for std::allocate_shared that cuts from the arena being read
// in; a released node gives its memory back only with the whole arena. It
// holds nothing, so the shared count it is kept in stays small.
template <class T>
class JsonArenaAllocator {
public:
    using value_type = T;

    JsonArenaAllocator() = default;
    template <class U>
    JsonArenaAllocator(const JsonArenaAllocator<U>&) {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(JsonArena::Reading().Allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* node, std::size_t) { JsonArena::Of(node).Release(); }

    template <class U>
    bool operator==(const JsonArenaAllocator<U>&) const {
        return true;
    }
};

}  // namespace brinsolate
