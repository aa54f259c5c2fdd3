/*
 * Converts between raw command bytes and the list's hex text, in both directions. ListHexDigit
 * accepts upper-case and lower-case digits and answers -1 for any other character.
 */
#include "devices/code_list/list_hex.h"

namespace brinsolate {
namespace {

int ListHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string CodeToListHex(const std::string& bytes) {
    // An empty code becomes " ", which ListHexToCode reads back as an empty code.
    if (bytes.empty()) return " ";
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // Each byte gives its high nibble, its low nibble and a blank: bytes 0x1B and 0x0B give "1B 0B
    // ".
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15], ' '};
    return text;
}

// A group needs two digits followed by a blank or the end of the text. "1B 5" gives one byte,
// because "5" has no pair. "1B5F" gives nothing, because the character after "1B" is not a blank.
std::string ListHexToCode(const std::string& text) {
    std::string bytes;
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return bytes;
    for (size_t i = first; i + 1 < text.size(); i += 3) {
        const int high = ListHexDigit(text[i]), low = ListHexDigit(text[i + 1]);
        if (high < 0 || low < 0 || (i + 2 < text.size() && text[i + 2] != ' ')) break;
        bytes += char(high * 16 + low);
    }
    return bytes;
}

}  // namespace brinsolate
