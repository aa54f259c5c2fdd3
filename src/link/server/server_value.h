// The text form in which a value travels to the server.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace brinsolate {

// Numbers with a decimal point and the float's own decimals ("1234",
// "12.5"), logic values "1" or "0", dates as eight digits year, month, day
// (the empty date as ""), texts without leading and trailing blanks; NIL and
// other kinds give "".
std::string ServerValueText(const Value& value);

// A text as a server may keep it: without the blanks, tabs, line ends, NUL
// and vertical tabs at either end, which its pages may trim. What was sent
// and what the server shows of it are compared in this form, so that a
// remark or name pasted with a trailing tab is still found.
std::string ServerTrimmed(std::string_view text);

// An amount as the server keeps it, to the ten-thousandth: "1234.5000".
std::string ServerAmountText(double amount);

}  // namespace brinsolate
