// The find dialog's number picture: fifteen digits and, when the column's
// first value shows decimals, as many decimal places.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// "999999999999999", followed by "." and one "9" per character after the
// last decimal separator of the value's plain text.
std::string FindNumberPicture(const Value& firstRowNumber);

}  // namespace brinsolate
