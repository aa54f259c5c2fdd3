// The command codes as the code list shows them: each byte as two
// upper-case hexadecimal digits and a blank ("1B 5F 30 "), " " for an empty
// code. Every byte counts, blanks and tabs included, so nothing is lost
// between the list and the display.
#pragma once

#include <string>

namespace brinsolate {

std::string CodeToListHex(const std::string& bytes);
// The bytes of a list text, read in whole "XX " groups from its first
// non-blank character; a group that is no two hexadecimal digits ends it.
std::string ListHexToCode(const std::string& text);

}  // namespace brinsolate
