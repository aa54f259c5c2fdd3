/*
 * Converts a Value to the text a server form field takes: numbers as digits, logic as "1" or "0",
 * dates as year, month and day digits, strings trimmed and symbols by name. Any other kind, NIL
 * included, gives empty text.
 */
#include "session/server/server_value.h"

#include <cstdio>

namespace brinsolate {

namespace {

std::string TrimBlanks(const std::string& text) {
    // Only spaces are trimmed, not tabs; an all-space text gives empty text.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The national fixed-decimal text, whose decimal comma the server reads as ".".
std::string NumberText(const Value& number) {
    if (number.IsLong())
        return std::to_string(number.AsLong());
    char buffer[64];
    // The value's own decimal count sets the digits, e.g. 12.5 with 2 decimals gives "12.50".
    std::snprintf(buffer, sizeof buffer, "%.*f", number.Decimals(), number.AsFloat());
    return buffer;
}

std::string DateText(Date date) {
    if (date.IsEmpty())
        return {};
    char buffer[16];
    // Four-digit year, then two-digit month and day; an empty date gives empty text.
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.Year(), date.Month(), date.Day());
    return buffer;
}

}  // namespace

std::string ServerValueText(const Value& value) {
    switch (value.Kind()) {
    case ValueKind::LONG:
    case ValueKind::FLOAT:
        return NumberText(value);
    case ValueKind::LOGIC:
        return value.AsLogic() ? "1" : "0";
    case ValueKind::DATE:
        return DateText(value.AsDate());
    case ValueKind::STRING:
        return TrimBlanks(value.AsString());
    case ValueKind::SYMBOL:
        return value.AsSymbol().Name();
    default:
        return {};
    }
}

}  // namespace brinsolate
