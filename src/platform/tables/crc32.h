// The CRC-32 (IEEE 802.3, as zip uses it) that guards the sections of an index bag.
#pragma once

#include <cstdint>
#include <string_view>

namespace brinsolate::tables {

uint32_t Crc32(std::string_view bytes);

}  // namespace brinsolate::tables
