// The runtime's own tables for error reports: generic codes, type numbers,
// operating-system error codes and exceptions, and the version text.
//
//   GenCodeText(EG_OPEN)              // "Open error"
//   TypeName(TypeNumberOf(Value(1)))  // "LONGINT"
//   OsErrorText(32)                   // "Sharing violation"
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// Type numbers (ARGTYPE, ARGTYPEREQ): those of the value kinds and of the
// integer and pointer views that routines declare.
enum TypeNumber : uint32_t {
    TYPE_NIL = 0,
    TYPE_LONGINT = 1,
    TYPE_DATE = 2,
    TYPE_FLOAT = 3,
    TYPE_ARRAY = 5,
    TYPE_OBJECT = 6,
    TYPE_STRING = 7,
    TYPE_LOGIC = 8,
    TYPE_CODEBLOCK = 9,
    TYPE_SYMBOL = 10,
    TYPE_BYTE = 11,
    TYPE_WORD = 13,
    TYPE_DWORD = 14,
    TYPE_PTR = 18,
    TYPE_USUAL = 19,  // any value
};

uint32_t TypeNumberOf(const Value& value);
// "LONGINT", "STRING", ...; "UNKNOWN" for a number outside the table.
std::string TypeName(uint32_t typeNumber);

// "Open error", ...; "Unknown error" for a code outside GenCode.
std::string GenCodeText(uint32_t genCode);

// The text of an operating-system error number (GetLastError); "No error"
// for 0 and "Error " + number for one outside the table.
std::string OsErrorText(uint32_t osCode);

// The text of an operating-system exception code ("Access violation");
// "Exception " + hexadecimal code for one outside the table.
std::string ExceptionText(uint32_t exceptionCode);

// The runtime's version text for reports.
std::string RuntimeVersionText();

}  // namespace brinsolate
