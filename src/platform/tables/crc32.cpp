#include "platform/tables/crc32.h"

#include <array>

namespace brinsolate::tables {
namespace {

// Eight tables: table k gives the CRC of a byte followed by k zero bytes, so
// the loop takes eight bytes per step (a million keys' bag is checked at
// every open).
using Tables = std::array<std::array<uint32_t, 256>, 8>;

const Tables& CrcTables() {
    static const Tables tables = [] {
        Tables t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (uint32_t i = 0; i < 256; ++i)
            for (size_t k = 1; k < 8; ++k) t[k][i] = t[0][t[k - 1][i] & 0xFF] ^ (t[k - 1][i] >> 8);
        return t;
    }();
    return tables;
}

uint32_t Byte(std::string_view bytes, size_t at) { return uint8_t(bytes[at]); }

}  // namespace

uint32_t Crc32(std::string_view bytes, uint32_t before) {
    const Tables& t = CrcTables();
    uint32_t crc = before ^ 0xFFFFFFFFu;
    size_t at = 0;
    for (; bytes.size() - at >= 8; at += 8) {
        const uint32_t low =
            crc ^ (Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 | Byte(bytes, at + 3) << 24);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
              t[3][Byte(bytes, at + 4)] ^ t[2][Byte(bytes, at + 5)] ^ t[1][Byte(bytes, at + 6)] ^
              t[0][Byte(bytes, at + 7)];
    }
    for (; at < bytes.size(); ++at) crc = t[0][(crc ^ Byte(bytes, at)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace brinsolate::tables
