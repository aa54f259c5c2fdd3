/*
 * Reads the fixed fields of a table header from raw bytes, and words the kind, the last update
 * date and the language for display. Offsets run up to 29, so callers must keep to the 32-byte
 * precondition.
 */
#include "data/repair/dbf_header_info.h"

#include "core/helpers/binary_helpers.h"

namespace brinsolate {
namespace {

std::string TwoDigitsOfDate(int n) {
    // to_string adds no leading zero, so 5 becomes "05", while 123 keeps only "23".
    const std::string text = std::to_string(n);
    return text.size() >= 2 ? text.substr(text.size() - 2) : "0" + text;
}

}  // namespace

DbfHeaderInfo DecodeHeaderInfo(std::string_view bytes) {
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
    // Counts go through VOBYTE2VALUE on a copied slice: four bytes at offset 4 for the record
    // count, and two at 8 and at 10 for the lengths.
    const auto number = [&](size_t at, size_t size) { return VOBYTE2VALUE(std::string(bytes.substr(at, size))); };
    DbfHeaderInfo header;
    header.signature = byte(0);
    header.year = byte(1);
    header.month = byte(2);
    header.day = byte(3);
    header.lastRec = number(4, 4);
    header.headerLength = static_cast<uint16_t>(number(8, 2));
    header.recordLength = static_cast<uint16_t>(number(10, 2));
    header.language = byte(29);
    return header;
}

std::string SignatureName(uint8_t signature) {
    switch (signature) {
        case 3: return "CDX/MDX-NoMemo";
        case 7: return "NTX - NoMemo";
        case 131: return "CDX - DBT Memo";
        case 135: return "NTX - DBT Memo";
        case 245: return "CDX - FPT Memo";
        case 139: return "MDX - DBT Memo";
        default: return "";
    }
}

std::string LastUpdateText(const DbfHeaderInfo& header) {
    // The bytes are stored year, month, day; the text puts the day first.
    return TwoDigitsOfDate(header.day) + "/" + TwoDigitsOfDate(header.month) + "/" + TwoDigitsOfDate(header.year);
}

std::string LanguageName(uint8_t language) {
    switch (language) {
        case 1: return "DOS-USA";
        case 2: return "DOS-Multilingual";
        case 3: return "ANSI";
        case 200: return "WIN-EE";
        case 100: return "MS-DOS EE";
        case 102: return "MS-DOS Russian";
        case 101: return "MS-DOS Nordic";
        default: return "[unknown]";
    }
}

}  // namespace brinsolate
