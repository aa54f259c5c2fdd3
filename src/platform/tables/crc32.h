// The CRC-32 (IEEE 802.3, as zip uses it) that guards the sections of an index bag.
#pragma once

#include <cstdint>
#include <string_view>

namespace brinsolate::tables {

// The CRC of the bytes; with `before`, the CRC of some bytes, that of those
// bytes followed by these, so a long run is checked a piece at a time.
uint32_t Crc32(std::string_view bytes, uint32_t before = 0);

}  // namespace brinsolate::tables
