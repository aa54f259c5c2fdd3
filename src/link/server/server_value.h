// The text form in which a value travels to the server.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// Numbers with a decimal point and the float's own decimals ("1234",
// "12.5"), logic values "1" or "0", dates as eight digits year, month, day
// (the empty date as ""), texts without leading and trailing blanks; NIL and
// other kinds give "".
std::string ServerValueText(const Value& value);

}  // namespace brinsolate
