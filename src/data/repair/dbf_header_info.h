// The first 32 bytes of a table file as the repair window shows them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brinsolate {

struct DbfHeaderInfo {
    uint8_t signature = 0;
    uint8_t year = 0, month = 0, day = 0;  // last update, as stored
    uint32_t lastRec = 0;
    uint16_t headerLength = 0;
    uint16_t recordLength = 0;
    uint8_t language = 0;
};

inline constexpr size_t kDbfHeaderSize = 32;

// `bytes` holds at least kDbfHeaderSize bytes.
DbfHeaderInfo DecodeHeaderInfo(std::string_view bytes);

// "CDX/MDX-NoMemo" and the other five kinds; "" for any other byte.
std::string SignatureName(uint8_t signature);
// "DD/MM/YY", each number two characters: a year above 99 by its last two digits.
std::string LastUpdateText(const DbfHeaderInfo& header);
// "ANSI", "DOS-USA", ...; "[unknown]" for any other id.
std::string LanguageName(uint8_t language);

}  // namespace brinsolate
