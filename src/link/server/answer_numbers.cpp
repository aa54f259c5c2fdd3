/*
 * Reads numbers from answer texts and JSON values strictly, and narrows them to the widths the
 * client keeps. A text is checked character by character before std::from_chars parses it, so it
 * is taken only when all of it is digits, with an optional leading minus and, for amounts, one
 * point with digits on both sides. JSON values are read by type: a missing or null key gives 0, a
 * JSON number is checked for being finite or whole, and a string goes through the text readers.
 * JsonAsWritten and InvalidAnswerText build the refusal shown to the operator.
 */
#include "link/server/answer_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/json/json_object.h"
#include "core/json/json_value.h"

namespace brinsolate {
namespace {

// Beyond this a double no longer holds every whole number.
constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53
// Eighteen digits stay below 2^63 (about 9.2 x 10^18), so from_chars cannot overflow the int64.
constexpr size_t kMostWholeDigits = 18;                    // fits 64 bits

bool AllDigits(std::string_view text) {
    // An empty text is refused, which covers "" and a lone "-".
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string_view WithoutMinus(std::string_view text) { return text.starts_with('-') ? text.substr(1) : text; }

}  // namespace

std::optional<std::int64_t> WholeNumberText(std::string_view text) {
    const std::string_view digits = WithoutMinus(text);
    // Example: "-57" gives the digits "57", which pass; "--5" fails, as "-5" is not all digits.
    if (!AllDigits(digits) || digits.size() > kMostWholeDigits) return std::nullopt;
    std::int64_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A digits view shorter than the text means a minus was cut off, so the value is negated.
    return digits.size() < text.size() ? -number : number;
}

std::optional<double> AmountText(std::string_view text) {
    const std::string_view number = WithoutMinus(text);
    const size_t point = number.find('.');
    // The part before the point must be non-empty digits, which refuses ".5"; with no point, npos
    // takes the whole text.
    if (!AllDigits(number.substr(0, point))) return std::nullopt;
    // Digits must follow a point too, which refuses "5.".
    if (point != std::string_view::npos && !AllDigits(number.substr(point + 1))) return std::nullopt;
    double amount = 0;
    // Once its shape is checked, the whole text, minus included, is parsed in fixed notation.
    if (std::from_chars(text.data(), text.data() + text.size(), amount, std::chars_format::fixed).ec != std::errc() ||
        !std::isfinite(amount))
        return std::nullopt;
    return amount;
}

std::optional<std::int64_t> JsonWholeNumber(const JSONOBJECT& object, JsonKey key) {
    const JsonValueRef value = object.GETJSONVALUE(key);
    // A missing or null key gives a present 0, not an empty result.
    if (!value || value->JSONTYPE() == kJsonNull) return 0;
    switch (value->JSONTYPE()) {
        case kJsonString: return WholeNumberText(value->StoredString());
        case kJsonInteger:
        case kJsonFloat: {
            const double number = value->FloatWithDecimals().value;
            // The negated comparison also refuses NaN; above 2^53 a double cannot show that it is
            // whole, and 2.5 fails the trunc check.
            if (!(std::fabs(number) <= kLargestExactWhole) || std::trunc(number) != number) return std::nullopt;
            return static_cast<std::int64_t>(number);
        }
        default: return std::nullopt;
    }
}

std::optional<double> JsonAmount(const JSONOBJECT& object, JsonKey key) {
    const JsonValueRef value = object.GETJSONVALUE(key);
    if (!value || value->JSONTYPE() == kJsonNull) return 0.0;
    switch (value->JSONTYPE()) {
        case kJsonString: return AmountText(value->StoredString());
        case kJsonInteger:
        case kJsonFloat: {
            const double number = value->FloatWithDecimals().value;
            if (!std::isfinite(number)) return std::nullopt;
            return number;
        }
        default: return std::nullopt;
    }
}

std::optional<std::int32_t> AsInt32(std::optional<std::int64_t> number) {
    // An empty input stays empty.
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

std::optional<std::uint32_t> AsUint32(std::optional<std::int64_t> number) {
    if (!number || *number < 0 || *number > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(*number);
}

std::string JsonAsWritten(const JSONOBJECT& object, JsonKey key) {
    const JsonValueRef value = object.GETJSONVALUE(key);
    if (!value) return {};
    switch (value->JSONTYPE()) {
        case kJsonNull: return {};
        case kJsonString: return std::string(value->StoredString());
        case kJsonInteger:
        case kJsonFloat: return JsonFloatText(value->FloatWithDecimals());
        // Logic values are spelled true or false; other types take VALASSTRING's text.
        case kJsonLogic: return value->VALASLOGIC() ? "true" : "false";
        default: return value->VALASSTRING();
    }
}

std::string InvalidAnswerText(std::string_view what, std::string_view shown) {
    // Example: "balance" and "12abc" give "The server answered an invalid balance: 12abc".
    return "The server answered an invalid " + std::string(what) + ": " + std::string(shown);
}

}  // namespace brinsolate
