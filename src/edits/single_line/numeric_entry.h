// Calculator-style entry of a number into an edit laid out by a numeric
// picture ("999,999.99"): digits come in from the right and push the earlier
// ones left, the whole part never grows beyond the picture's digit
// positions (the leftmost digit falls off), the decimal key moves on to the
// decimal places, which then fill from the left, and Backspace takes back
// the last digit. The rules work on the text the edit shows, so they need
// no window and are tested on their own.
//
//   NumericEntry entry;
//   TypeNumberKey(entry, "      5,00", "999,999.99", '1', ',')   // 51
//   TypeNumberKey(entry, "     51,00", "999,999.99", '.', ',')   // nothing: the decimals are next
//   TypeNumberKey(entry, "     51,00", "999,999.99", '7', ',')   // 51,7
#pragma once

#include <optional>
#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// Where the next digit goes: the whole part, or (after the decimal key) the
// decimal place `decimalIndex` + 1; `decimalIndex` counts from 1 and is 0
// right after the decimal key.
struct NumericEntry {
    bool decimalMode = false;
    int decimalIndex = 0;
};

// The number after the digit or "." `key` was typed into `shown`, the text
// the edit shows for `picture`; nothing for "." (it only moves on to the
// decimals). `separator` is the decimal separator the text shows.
std::optional<Value> TypeNumberKey(NumericEntry& entry, const std::string& shown, const std::string& picture,
                                   char key, char separator);

// The number after Backspace: first the decimal places typed are set back
// to 0, from the last one, then the decimal mode ends, then whole digits go
// from the right.
Value EraseNumberKey(NumericEntry& entry, const std::string& shown, const std::string& picture, char separator);

}  // namespace brinsolate
