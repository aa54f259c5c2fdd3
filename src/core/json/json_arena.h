#pragma once
// Where the reader makes the nodes of a tree. A server page of 50,000 rows
// is close to a million small nodes; taking them one by one from the general
// heap, and handing them back, costs more than reading the text. The reader
// instead cuts them from the large blocks of one arena per text. The arena
// counts the nodes cut from it (and the reader while it reads) and goes when
// the count falls to zero, with the last node of the tree; a node kept on its
// own keeps its whole arena.
//
// Released blocks wait in a process-wide reserve (up to 128 MB) for the next
// text: memory fresh from the system costs a page fault per page, which on a
// virtual machine takes longer than reading the bytes that fill it.
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace brinsolate {

class JsonArena {
public:
    // A new arena, held once by the caller.
    static JsonArena* Create() { return new JsonArena(); }
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    void Hold() { holders_.fetch_add(1, std::memory_order_relaxed); }
    void Release() {
        if (holders_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }

    // Holds the arena once for the piece.
    void* Allocate(std::size_t bytes, std::size_t alignment);

    static constexpr std::size_t kBlockSize = 64 * 1024;
    static constexpr std::size_t kReserveBlocks = 2048;  // 128 MB

private:
    JsonArena() = default;
    ~JsonArena();

    std::atomic<std::size_t> holders_{1};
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
