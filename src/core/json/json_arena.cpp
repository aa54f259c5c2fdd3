#include "core/json/json_arena.h"

#include <algorithm>
#include <mutex>

namespace brinsolate {
namespace {

constexpr std::size_t kBlockSize = JsonArena::kBlockSize;
constexpr std::size_t kBlocksPerRun = 16;

// Sixteen blocks on multiples of their size, cut from one piece of the heap.
// The run goes back to the heap once all its blocks are back in the reserve
// and the reserve holds more than it keeps.
struct BlockRun {
    std::unique_ptr<std::byte[]> memory;
    std::size_t blocksOut = 0;
};

struct FreeBlock {
    std::byte* block;
    BlockRun* run;
};

struct BlockReserve {
    std::mutex lock;
    std::vector<FreeBlock> blocks;  // the next one taken last
};

// Never destroyed: a tree may outlive the static objects at exit.
BlockReserve& Reserve() {
    static auto* reserve = new BlockReserve;
    return *reserve;
}

// Blocks are taken from the start of a run first: the rest of it stays
// untouched, and costs no memory, until needed.
void AddRun(BlockReserve& reserve) {
    auto* run = new BlockRun{std::make_unique_for_overwrite<std::byte[]>((kBlocksPerRun + 1) * kBlockSize)};
    const auto address = reinterpret_cast<std::uintptr_t>(run->memory.get());
    auto* first = run->memory.get() + ((kBlockSize - address % kBlockSize) % kBlockSize);
    for (std::size_t i = kBlocksPerRun; i-- > 0;) reserve.blocks.push_back({first + i * kBlockSize, run});
}

// The header names the block's arena first, then its run.
BlockRun* RunOf(const std::byte* block) {
    BlockRun* run;
    std::memcpy(&run, block + sizeof(JsonArena*), sizeof run);
    return run;
}

void GiveBack(BlockReserve& reserve, std::byte* block) {
    BlockRun* run = RunOf(block);
    reserve.blocks.push_back({block, run});
    if (--run->blocksOut > 0 || reserve.blocks.size() <= JsonArena::kReserveBlocks) return;
    std::erase_if(reserve.blocks, [run](const FreeBlock& free) { return free.run == run; });
    delete run;
}

}  // namespace

thread_local JsonArena* JsonArena::reading_ = nullptr;

JsonArena::~JsonArena() {
    BlockReserve& reserve = Reserve();
    const std::lock_guard guard(reserve.lock);
    for (std::byte* block : blocks_) GiveBack(reserve, block);
}

void* JsonArena::PlaceSlow(std::size_t bytes) {
    if (bytes > kBlockSize / 4) {
        oversize_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
        return oversize_.back().get();
    }
    blocks_.reserve(blocks_.size() + 1);  // a block taken is never lost
    BlockReserve& reserve = Reserve();
    FreeBlock taken;
    {
        const std::lock_guard guard(reserve.lock);
        if (reserve.blocks.empty()) AddRun(reserve);
        taken = reserve.blocks.back();
        reserve.blocks.pop_back();
        ++taken.run->blocksOut;
    }
    JsonArena* const self = this;
    std::memcpy(taken.block, &self, sizeof self);
    std::memcpy(taken.block + sizeof self, &taken.run, sizeof taken.run);
    blocks_.push_back(taken.block);
    used_ = kBlockHeader + bytes;
    return taken.block + kBlockHeader;
}

}  // namespace brinsolate
