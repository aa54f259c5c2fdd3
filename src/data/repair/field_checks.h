// The content rules the repair applies to a record's field texts, and the
// forms in which it reports a bad field's text.
#pragma once

#include <string>
#include <string_view>

namespace brinsolate {

// The text up to its first character 0 (all of it when it has none).
std::string RTRIMSTRING(std::string_view cText);
// Exactly "T", "F" or one blank.
bool ISVALIDLOGIC(std::string_view cText);
// Only digits, ".", blanks and "-"; an all-blank text passes.
bool ISVALIDNUMERIC(std::string_view cText);
// Eight characters, all blanks or all digits; the calendar is not looked at.
bool ISVALIDDATE(std::string_view cText);
// The character codes in decimal, separated by ",": "Y" gives "89".
std::string STRING2ASCII(std::string_view cText);

}  // namespace brinsolate
