// Internal to the formatting module: a number cut into its decimal digits.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

struct DecimalDigits {
    bool finite = true;
    bool negative = false;  // never set for a number that rounds to zero
    std::string whole;      // at least one digit
    std::string fraction;   // exactly the decimals asked for
};

// `number` rounded to `decimals` places, halves away from zero as written
// in decimal. Non-numbers read as 0.
DecimalDigits SplitDecimal(const Value& number, int decimals);

}  // namespace brinsolate
