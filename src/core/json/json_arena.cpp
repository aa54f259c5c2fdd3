#include "core/json/json_arena.h"

#include <mutex>

namespace brinsolate {
namespace {

struct BlockReserve {
    std::mutex lock;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
};

BlockReserve& Reserve() {
    static BlockReserve reserve;
    return reserve;
}

std::unique_ptr<std::byte[]> TakeBlock() {
    {
        BlockReserve& reserve = Reserve();
        const std::lock_guard guard(reserve.lock);
        if (!reserve.blocks.empty()) {
            auto block = std::move(reserve.blocks.back());
            reserve.blocks.pop_back();
            return block;
        }
    }
    return std::make_unique_for_overwrite<std::byte[]>(JsonArena::kBlockSize);
}

}  // namespace

JsonArena::~JsonArena() {
    BlockReserve& reserve = Reserve();
    const std::lock_guard guard(reserve.lock);
    for (auto& block : blocks_) {
        if (reserve.blocks.size() >= kReserveBlocks) break;
        reserve.blocks.push_back(std::move(block));
    }
}

void* JsonArena::PlaceSlow(std::size_t bytes) {
    if (bytes > kBlockSize / 4) {
        oversize_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
        return oversize_.back().get();
    }
    // Blocks come from operator new[], aligned for every node type.
    blocks_.push_back(TakeBlock());
    used_ = bytes;
    return blocks_.back().get();
}

}  // namespace brinsolate
