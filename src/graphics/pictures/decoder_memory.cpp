#include "graphics/pictures/decoder_memory.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

namespace brinsolate {
namespace {

// Blocks from this size on are kept; smaller ones are cheap to get anew.
constexpr std::size_t kKeptFrom = 256 * 1024;
constexpr std::size_t kKeptBlocks = 4;

// Each block carries its size in front of what the caller gets, aligned as malloc aligns.
constexpr std::size_t kHeader = alignof(std::max_align_t);

struct Kept {
    std::mutex lock;
    std::array<void*, kKeptBlocks> blocks{};  // the raw blocks, with their headers
};

Kept& KeptBlocks() {
    static Kept kept;  // lives to the program's end, with the blocks it holds
    return kept;
}

std::size_t& SizeOf(void* raw) { return *static_cast<std::size_t*>(raw); }
void* UserPart(void* raw) { return static_cast<char*>(raw) + kHeader; }
void* RawPart(void* user) { return static_cast<char*>(user) - kHeader; }

// A kept block of at least `size` and at most twice that, taken out of the list.
void* TakeKept(std::size_t size) {
    Kept& kept = KeptBlocks();
    const std::lock_guard<std::mutex> guard(kept.lock);
    for (void*& block : kept.blocks)
        if (block && SizeOf(block) >= size && SizeOf(block) / 2 <= size) {
            void* found = block;
            block = nullptr;
            return found;
        }
    return nullptr;
}

}  // namespace

void* DecoderAllocate(std::size_t size) {
    if (size > SIZE_MAX - kHeader) return nullptr;
    void* raw = size >= kKeptFrom ? TakeKept(size) : nullptr;
    if (!raw) {
        raw = std::malloc(size + kHeader);
        if (!raw) return nullptr;
        SizeOf(raw) = size;
    }
    return UserPart(raw);
}

void* DecoderReallocate(void* block, std::size_t size) {
    if (!block) return DecoderAllocate(size);
    const std::size_t old = SizeOf(RawPart(block));
    if (size <= old) return block;
    void* grown = DecoderAllocate(size);
    if (!grown) return nullptr;
    std::memcpy(grown, block, old);
    DecoderFree(block);
    return grown;
}

void DecoderFree(void* block) {
    if (!block) return;
    void* raw = RawPart(block);
    if (SizeOf(raw) >= kKeptFrom) {
        Kept& kept = KeptBlocks();
        const std::lock_guard<std::mutex> guard(kept.lock);
        // An empty place, else the smallest block kept gives way to a larger one.
        void** place = &kept.blocks[0];
        for (void*& candidate : kept.blocks)
            if (!candidate || (*place && SizeOf(candidate) < SizeOf(*place))) place = &candidate;
        if (!*place || SizeOf(*place) < SizeOf(raw)) {
            std::swap(*place, raw);
        }
    }
    std::free(raw);
}

}  // namespace brinsolate
