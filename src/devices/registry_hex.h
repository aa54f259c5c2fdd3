// Command codes are byte strings; the registry holds them as hexadecimal text.
#pragma once

#include <optional>
#include <string>

namespace brinsolate {

// Two upper-case hexadecimal digits per byte, no separators: "\x1B\x5F\x30"
// gives "1B5F30". Every byte counts, blanks and tabs included.
std::string REGISTRYTOHEX(const std::string& bytes);
// The bytes of a hexadecimal text; nothing for a text of odd length or with
// a character that is no hexadecimal digit.
std::optional<std::string> REGISTRYTOCHR(const std::string& hexText);

}  // namespace brinsolate
