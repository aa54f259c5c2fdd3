/*
 * Turns type numbers, generic codes, operating-system error numbers and exception codes into
 * report texts. Each table is a static map built on the first call. Lookups of unknown keys fall
 * back to a text that still carries the code where a number is given.
 */
#include "platform/runtime/error_texts.h"

#include <cstdio>
#include <map>

#include "platform/runtime/error.h"

namespace brinsolate {
namespace {

// The table's const char* and the fallback both become a std::string answer.
std::string Lookup(const std::map<uint32_t, const char*>& table, uint32_t key, const std::string& otherwise) {
    const auto found = table.find(key);
    return found != table.end() ? found->second : otherwise;
}

}  // namespace

// Each listed value kind has its own number. A kind outside the switch falls through to
// TYPE_USUAL.
uint32_t TypeNumberOf(const Value& value) {
    switch (value.Kind()) {
        case ValueKind::NIL: return TYPE_NIL;
        case ValueKind::LOGIC: return TYPE_LOGIC;
        case ValueKind::LONG: return TYPE_LONGINT;
        case ValueKind::FLOAT: return TYPE_FLOAT;
        case ValueKind::STRING: return TYPE_STRING;
        case ValueKind::DATE: return TYPE_DATE;
        case ValueKind::SYMBOL: return TYPE_SYMBOL;
        case ValueKind::ARRAY: return TYPE_ARRAY;
        case ValueKind::OBJECT: return TYPE_OBJECT;
        case ValueKind::CODEBLOCK: return TYPE_CODEBLOCK;
    }
    return TYPE_USUAL;
}

// Holds all fifteen TypeNumber members. Numbers that fall between them, such as 4 or 12, give
// "UNKNOWN".
std::string TypeName(uint32_t typeNumber) {
    static const std::map<uint32_t, const char*> kNames = {
        {TYPE_NIL, "NIL"},       {TYPE_LONGINT, "LONGINT"}, {TYPE_DATE, "DATE"},
        {TYPE_FLOAT, "FLOAT"},   {TYPE_ARRAY, "ARRAY"},     {TYPE_OBJECT, "OBJECT"},
        {TYPE_STRING, "STRING"}, {TYPE_LOGIC, "LOGIC"},     {TYPE_CODEBLOCK, "CODEBLOCK"},
        {TYPE_SYMBOL, "SYMBOL"}, {TYPE_BYTE, "BYTE"},       {TYPE_WORD, "WORD"},
        {TYPE_DWORD, "DWORD"},   {TYPE_PTR, "PTR"},         {TYPE_USUAL, "USUAL"},
    };
    return Lookup(kNames, typeNumber, "UNKNOWN");
}

// Holds one text per GenCode member, so a SUBCODE or any other number passed here gives "Unknown
// error".
std::string GenCodeText(uint32_t genCode) {
    static const std::map<uint32_t, const char*> kTexts = {
        {EG_ARG, "Argument error"},          {EG_BOUND, "Bound error"},
        {EG_ZERODIV, "Zero divide"},         {EG_NUMERR, "Numeric error"},
        {EG_NOMETHOD, "No exported method"}, {EG_NOACCESS, "No exported access"},
        {EG_CREATE, "Create error"},         {EG_OPEN, "Open error"},
        {EG_CLOSE, "Close error"},           {EG_READ, "Read error"},
        {EG_WRITE, "Write error"},           {EG_LOCK, "Lock error"},
        {EG_CORRUPTION, "Data corruption"},  {EG_EXCEPTION, "Exception"},
    };
    return Lookup(kTexts, genCode, "Unknown error");
}

std::string OsErrorText(uint32_t osCode) {
    // Keys are the numbers that ERROR.OSCODE carries. Two keys, 39 and 112, share the text "Disk
    // full".
    static const std::map<uint32_t, const char*> kTexts = {
        {0, "No error"},
        {2, "File not found"},
        {3, "Path not found"},
        {4, "Too many open files"},
        {5, "Access denied"},
        {6, "Invalid handle"},
        {8, "Not enough memory"},
        {15, "Invalid drive"},
        {19, "Write protected"},
        {21, "Drive not ready"},
        {29, "Write fault"},
        {30, "Read fault"},
        {32, "Sharing violation"},
        {33, "Lock violation"},
        {39, "Disk full"},
        {53, "Network path not found"},
        {59, "Unexpected network error"},
        {64, "Network name no longer available"},
        {80, "File exists"},
        {112, "Disk full"},
        {123, "Invalid file name"},
        {183, "File already exists"},
        {999, "In page error"},
    };
    // A number outside the table keeps its value in the text: OsErrorText(1234) gives "Error
    // 1234".
    return Lookup(kTexts, osCode, "Error " + std::to_string(osCode));
}

std::string ExceptionText(uint32_t exceptionCode) {
    static const std::map<uint32_t, const char*> kTexts = {
        {0xC0000005, "Access violation"},       {0xC0000006, "In page error"},
        {0xC000001D, "Illegal instruction"},    {0xC000008C, "Array bounds exceeded"},
        {0xC000008E, "Float divide by zero"},   {0xC0000091, "Float overflow"},
        {0xC0000094, "Integer divide by zero"}, {0xC0000095, "Integer overflow"},
        {0xC00000FD, "Stack overflow"},         {0xC0000096, "Privileged instruction"},
    };
    char hex[16];
    // "%08X" writes eight upper-case hexadecimal digits, so 0x1234 becomes "00001234". The buffer
    // of 16 holds them and the terminator. The text is formatted even when the table knows the
    // code.
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(exceptionCode));
    return Lookup(kTexts, exceptionCode, std::string("Exception ") + hex);
}

// The version text is fixed here, not read from the program file.
std::string RuntimeVersionText() { return "Brinsolate Runtime 1.0"; }

}  // namespace brinsolate
