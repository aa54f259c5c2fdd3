/*
 * Converts between numbers and little-endian byte texts of up to four characters.
 */
#include "core/helpers/binary_helpers.h"

#include <algorithm>

namespace brinsolate {

uint32_t VOBYTE2VALUE(const std::string& cBytes) {
    uint32_t value = 0;
    const size_t count = std::min<size_t>(cBytes.size(), 4);
    // Walks from the last used character down to the first: a two-character text with codes 1 and
    // 2 gives 2 * 256 + 1 = 513. Characters past the fourth are ignored.
    for (size_t i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(cBytes[i]);
    return value;
}

std::string VOVALUE2BYTE(uint32_t nValue, int nBytes) {
    std::string bytes;
    for (int i = 0; i < nBytes; ++i) {
        bytes += static_cast<char>(i < 4 ? (nValue >> (8 * i)) & 0xFF : 0);
    }
    return bytes;
}

}  // namespace brinsolate
