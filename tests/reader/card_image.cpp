/*
 * Holds a card as a flat 1 KB byte array, where block n starts at byte n times the block size, and
 * moves it whole between memory and a card file. FactoryBlank lays out block 0 and every sector
 * trailer. Block reads and writes copy one block, and a key A is compared with the first bytes of
 * its sector's trailer.
 */
#include "reader/card_image.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace brinsolate::reader_sim {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

File OpenFile(const std::string& path, const char* mode) { return File(std::fopen(path.c_str(), mode), &std::fclose); }

constexpr uint8_t kTransportAccessBytes[] = {0xFF, 0x07, 0x80, 0x69};
// Manufacturer bytes after the UID and its check byte: SAK, ATQA, maker data.
constexpr uint8_t kManufacturerBytes[] = {0x08, 0x04, 0x00, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69};

// Byte offset of a sector's trailer: the sector's first block plus the trailer's index within the
// sector, times the block size.
int TrailerOffset(int sector) {
    return (sector * acr120::kBlocksPerSector + acr120::kTrailerBlock) * acr120::kBlockSize;
}

}  // namespace

CardImage CardImage::FactoryBlank(const Uid& uid) {
    CardImage card;
    std::copy(uid.begin(), uid.end(), card.bytes_.begin());
    // Byte 4 is the XOR of the four UID bytes: UID 01 02 03 04 gives 01^02^03^04 = 04.
    card.bytes_[4] = uid[0] ^ uid[1] ^ uid[2] ^ uid[3];
    std::copy(std::begin(kManufacturerBytes), std::end(kManufacturerBytes), card.bytes_.begin() + 5);
    for (int sector = 0; sector < acr120::kSectors; ++sector) {
        uint8_t* trailer = card.bytes_.data() + TrailerOffset(sector);
        std::fill(trailer, trailer + acr120::kKeySize, 0xFF);
        std::copy(std::begin(kTransportAccessBytes), std::end(kTransportAccessBytes), trailer + acr120::kKeySize);
        // From byte 10 to the end of the trailer, after key A and the access bytes, every byte is
        // 0xFF.
        std::fill(trailer + 10, trailer + acr120::kBlockSize, 0xFF);
    }
    return card;
}

std::optional<CardImage> CardImage::Load(const std::string& path) {
    File file = OpenFile(path, "rb");
    if (!file) return std::nullopt;
    CardImage card;
    // The following fgetc must meet EOF, so a file longer than 1 KB is refused as well as a
    // shorter one.
    if (std::fread(card.bytes_.data(), 1, kSize, file.get()) != kSize || std::fgetc(file.get()) != EOF)
        return std::nullopt;
    return card;
}

bool CardImage::Save(const std::string& path) const {
    File file = OpenFile(path, "wb");
    if (!file || std::fwrite(bytes_.data(), 1, kSize, file.get()) != kSize) return false;
    // fflush brings a buffered write error to light before success is reported; the file itself
    // closes when the handle goes out of scope.
    return std::fflush(file.get()) == 0;
}

Uid CardImage::CardUid() const {
    Uid uid;
    std::copy_n(bytes_.begin(), uid.size(), uid.begin());
    return uid;
}

// No range check: the caller must pass a block below kBlocks. The same holds for WriteBlock, which
// also reads a full block from data.
Block CardImage::ReadBlock(int block) const {
    Block data;
    std::copy_n(bytes_.begin() + block * acr120::kBlockSize, data.size(), data.begin());
    return data;
}

void CardImage::WriteBlock(int block, const uint8_t* data) {
    std::copy_n(data, acr120::kBlockSize, bytes_.begin() + block * acr120::kBlockSize);
}

bool CardImage::KeyAMatches(int sector, const uint8_t* key) const {
    return std::memcmp(bytes_.data() + TrailerOffset(sector), key, acr120::kKeySize) == 0;
}

}  // namespace brinsolate::reader_sim
