#include "edits/single_line/pasted_number.h"

#include <string_view>

namespace brinsolate {
namespace {

constexpr char kNoBreakBlank = '\xA0';  // code page 1252

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == kNoBreakBlank; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The run of digits at `at`, which moves past it.
std::string_view DigitRun(std::string_view text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return text.substr(start, at - start);
}

// The whole part from `at`: plain digits, or groups of three after a first
// group of one to three, split by one kind of separator. Nothing when a
// separator stands where no group of three follows.
std::optional<std::string> WholePart(std::string_view text, size_t& at, char thousandsSeparator) {
    std::string digits(DigitRun(text, at));
    char separator = 0;
    while (at < text.size()) {
        const char c = text[at];
        const bool splits = c == thousandsSeparator || c == ' ' || c == kNoBreakBlank;
        if (!splits) break;
        if (digits.empty() || (separator == 0 && digits.size() > 3) || (separator != 0 && c != separator))
            return std::nullopt;
        separator = c;
        size_t next = at + 1;
        const std::string_view group = DigitRun(text, next);
        if (group.size() != 3) return std::nullopt;
        digits += group;
        at = next;
    }
    return digits;
}

}  // namespace

std::optional<std::string> PastedNumberText(const std::string& whole, char decimalSeparator, char thousandsSeparator) {
    const std::string_view text = Trimmed(whole);
    const size_t firstDigit = text.find_first_of("0123456789");
    if (firstDigit == std::string_view::npos) return std::nullopt;
    // Where the number begins: its first digit, or the decimal separator
    // before it (",5"); a sign goes just before that.
    size_t at = firstDigit > 0 && text[firstDigit - 1] == decimalSeparator ? firstDigit - 1 : firstDigit;
    std::string number;
    size_t labelEnd = at;
    if (labelEnd > 0 && (text[labelEnd - 1] == '-' || text[labelEnd - 1] == '+')) {
        if (text[labelEnd - 1] == '-') number = "-";
        --labelEnd;
    }
    // A sign in the label stands apart from the number: which one is meant is unclear.
    if (text.substr(0, labelEnd).find_first_of("+-") != std::string_view::npos) return std::nullopt;

    const std::optional<std::string> wholeDigits = WholePart(text, at, thousandsSeparator);
    if (!wholeDigits) return std::nullopt;
    number += wholeDigits->empty() ? "0" : *wholeDigits;
    if (at < text.size() && text[at] == decimalSeparator) {
        ++at;
        if (text.substr(at) == "-" && !wholeDigits->empty()) {
            at = text.size();  // "12.000,-": a whole amount
        } else {
            const std::string_view decimals = DigitRun(text, at);
            if (decimals.empty()) return std::nullopt;
            number += decimalSeparator;
            number += decimals;
        }
    }
    if (at != text.size()) return std::nullopt;
    return number;
}

}  // namespace brinsolate
