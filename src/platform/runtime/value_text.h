// The general conversion of any value to text, for reports and logs.
//
//   ValueText(Value())                  // "NIL"
//   ValueText(Value(true))              // ".T."
//   ValueText(Value::Float(1.5, 2))     // "1,50" (NumberText)
//   ValueText(Value(Date()))            // "  /  /    " (DateToText)
//   ValueText(Value("OK"_sym))          // "OK"
//   ValueText(Value(Array{Value(1)}))   // "{[1]}"
//   ValueText(Value(objectRef))         // "{WINLOGIN}"
//   ValueText(Value(codeBlock))         // "{||}"
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

std::string ValueText(const Value& value);

// A pointer as "0x" and its hexadecimal digits, upper case, two per byte of
// a pointer ("0x0040A1B0" in the 32-bit build).
std::string PointerText(const void* pointer);

}  // namespace brinsolate
