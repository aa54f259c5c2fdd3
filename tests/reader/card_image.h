// One simulated Mifare 1K card: its 1 KB memory image, as stored in a card
// file of the card folder.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "link/reader/acr120_library_api.h"

namespace brinsolate::reader_sim {

using Uid = std::array<uint8_t, 4>;
using Block = std::array<uint8_t, acr120::kBlockSize>;

class CardImage {
public:
    static constexpr int kBlocks = acr120::kSectors * acr120::kBlocksPerSector;
    static constexpr size_t kSize = size_t(kBlocks) * acr120::kBlockSize;

    // A card as it leaves the factory: the UID in block 0, empty data blocks,
    // every trailer with key A and key B FF FF FF FF FF FF and the transport
    // access bytes FF 07 80 69.
    static CardImage FactoryBlank(const Uid& uid);

    // Answers nothing when the file is missing or is not exactly 1 KB.
    static std::optional<CardImage> Load(const std::string& path);
    bool Save(const std::string& path) const;

    Uid CardUid() const;
    Block ReadBlock(int block) const;
    void WriteBlock(int block, const uint8_t* data);
    bool KeyAMatches(int sector, const uint8_t* key) const;

private:
    std::array<uint8_t, kSize> bytes_{};
};

}  // namespace brinsolate::reader_sim
