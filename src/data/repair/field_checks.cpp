/*
 * Holds the content tests the repair applies to one field's text, and the two forms in which a bad
 * field's text is reported. Each function scans only the text it is given and keeps no state
 * between calls.
 */
#include "data/repair/field_checks.h"

#include <algorithm>

namespace brinsolate {

// Only a character 0 ends the text, and trailing blanks stay: find gives npos when there is no
// character 0, and substr then takes the whole text.
std::string RTRIMSTRING(std::string_view cText) { return std::string(cText.substr(0, cText.find('\0'))); }

bool ISVALIDLOGIC(std::string_view cText) { return cText == "T" || cText == "F" || cText == " "; }

bool ISVALIDNUMERIC(std::string_view cText) {
    return std::all_of(cText.begin(), cText.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ' ' || c == '-'; });
}

bool ISVALIDDATE(std::string_view cText) {
    if (cText.size() != 8) return false;
    const auto all = [&](auto test) { return std::all_of(cText.begin(), cText.end(), test); };
    // An empty text fails the size test first, and "12 34567" mixes blanks and digits, so it fails
    // both scans.
    return all([](char c) { return c == ' '; }) || all([](char c) { return c >= '0' && c <= '9'; });
}

std::string STRING2ASCII(std::string_view cText) {
    std::string codes;
    for (const char c : cText) {
        if (!codes.empty()) codes += ',';
        // The cast keeps bytes above 127 positive, so byte 0xE9 gives "233" and not a negative
        // number.
        codes += std::to_string(static_cast<unsigned char>(c));
    }
    return codes;
}

}  // namespace brinsolate
