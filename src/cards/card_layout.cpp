/*
 * Packs and unpacks the member id that heads the card record, and pads or cuts a record to the
 * block size; the three functions share only the constants of card_layout.h.
 */
#include "cards/card_layout.h"

#include "core/helpers/string_helpers.h"

namespace brinsolate::card_layout {

std::string MemberIdBytes(std::int32_t id) {
    const auto bits = static_cast<std::uint32_t>(id);
    std::string bytes(kMemberIdSize, '\0');
    // Byte i takes bits 8i to 8i+7, so id 258 (0x102) gives 02 01 00 00.
    for (std::size_t i = 0; i < kMemberIdSize; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

std::int32_t MemberIdOf(const std::string& record) {
    if (record.size() < kMemberIdSize) return 0;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kMemberIdSize; ++i)
        bits |= std::uint32_t(static_cast<unsigned char>(record[i])) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

std::string FitRecord(const std::string& data) {
    if (data.size() >= kRecordSize) return data.substr(0, kRecordSize);
    return data + RETRANDOMSTRING(static_cast<int>(kRecordSize - data.size()));
}

}  // namespace brinsolate::card_layout
