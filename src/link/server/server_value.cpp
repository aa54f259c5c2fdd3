/*
 * Formats values into the texts that are sent to the server and compared with what it keeps.
 */
#include "link/server/server_value.h"

#include <algorithm>
#include <cstdio>

#include "platform/runtime/national_format.h"

namespace brinsolate {

namespace {

std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Only spaces are trimmed here, unlike ServerTrimmed.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ServerTrimmed(std::string_view text) {
    // The length is given because, without it, the view would stop at the embedded NUL and drop it
    // and the vertical tab.
    constexpr std::string_view kTrimmed(" \t\n\r\0\x0B", 6);
    const auto first = text.find_first_not_of(kTrimmed);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kTrimmed) - first + 1));
}

std::string ServerValueText(const Value& value) {
    switch (value.Kind()) {
        case ValueKind::LONG:
        case ValueKind::FLOAT: {
            // The national text, whose decimal comma the server reads as ".".
            std::string text = NumberText(value);
            // A national "12,5" goes as "12.5".
            std::replace(text.begin(), text.end(), ',', '.');
            return text;
        }
        case ValueKind::LOGIC: return value.AsLogic() ? "1" : "0";
        // The empty date is sent as "", not as digits.
        case ValueKind::DATE: return value.AsDate().IsEmpty() ? std::string() : DateToDigits(value.AsDate());
        case ValueKind::STRING: return TrimBlanks(value.AsString());
        case ValueKind::SYMBOL: return value.AsSymbol().Name();
        default: return {};
    }
}

std::string ServerAmountText(double amount) {
    char text[48];
    // Always four decimals: 12.5 gives "12.5000".
    std::snprintf(text, sizeof text, "%.4f", amount);
    return text;
}

}  // namespace brinsolate
