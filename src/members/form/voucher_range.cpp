/*
 * Turns the start and end codes typed for a new voucher range into a VoucherRange. Each code is
 * trimmed of blanks around it and cut by SplitAtNumber into prefix, digit run and suffix.
 * VoucherRangeRefusal compares the two shapes and can run alone as the form's early check.
 * ReadVoucherRange repeats that check, adds its own refusals, converts the digit runs with
 * NumberOf and only then builds the range that Code(n) reads from.
 */
#include "members/form/voucher_range.h"

#include <limits>

namespace brinsolate {
namespace {

constexpr std::string_view kCodeOrder = "Invalid Code ( Code *1 > Code *2 ) !";
constexpr std::string_view kCodeLength = "Invalid Code ( Length did not match ) !";
constexpr std::string_view kCodeShape = "Invalid Code ( Code *1 and Code *2 may differ only in their number ) !";
constexpr std::string_view kNoStartNumber = "System could not find starting number, invalid Voucher Code !";
constexpr std::string_view kNumberTooLarge = "Invalid Code ( Number too large ) !";
constexpr std::string_view kDigits = "0123456789";

std::string_view WithoutBlanksAround(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A code cut around its last run of digits.
struct NumberedCode {
    std::string_view prefix;
    std::string_view digits;
    std::string_view suffix;
};

// "VC2024-0001" has its last digit at index 10, and the last non-digit before it, '-', at 6,
// giving prefix "VC2024-", digits "0001" and suffix "". "VC0008X" gives "VC", "0008" and "X", and
// a code without a digit gives nothing.
std::optional<NumberedCode> SplitAtNumber(std::string_view code) {
    const size_t lastDigit = code.find_last_of(kDigits);
    if (lastDigit == std::string_view::npos) return std::nullopt;
    const size_t before = code.find_last_not_of(kDigits, lastDigit);
    const size_t first = before == std::string_view::npos ? 0 : before + 1;
    return NumberedCode{code.substr(0, first), code.substr(first, lastDigit + 1 - first), code.substr(lastDigit + 1)};
}

// The digits' number; nothing when it needs more than 32 bits.
std::optional<uint32_t> NumberOf(std::string_view digits) {
    uint64_t number = 0;
    for (const char digit : digits) {
        // The check after each digit keeps the number at or below the 32-bit maximum before the
        // next multiply, so number * 10 + 9 stays inside 64 bits; "4294967296" is refused on its
        // last digit.
        number = number * 10 + uint64_t(digit - '0');
        if (number > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    }
    return uint32_t(number);
}

}  // namespace

std::string VoucherRange::Code(uint32_t n) const {
    std::string digits = std::to_string(n);
    // Width 4 and n = 9 give "0009", so prefix "VC" makes "VC0009"; a number already as wide as
    // the run is used as it is.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return prefix + digits + suffix;
}

std::string VoucherRangeRefusal(std::string_view startCode, std::string_view endCode) {
    const std::optional<NumberedCode> start = SplitAtNumber(WithoutBlanksAround(startCode));
    // A start code without a digit gets no refusal here; ReadVoucherRange refuses it with its own
    // text.
    if (!start) return {};
    const std::optional<NumberedCode> end = SplitAtNumber(WithoutBlanksAround(endCode));
    if (!end || start->prefix != end->prefix || start->suffix != end->suffix) return std::string(kCodeShape);
    if (start->digits.size() != end->digits.size()) return std::string(kCodeLength);
    // Of one width, digit runs order as their numbers do, however long.
    if (start->digits > end->digits) return std::string(kCodeOrder);
    return {};
}

std::optional<VoucherRange> ReadVoucherRange(std::string_view startCode, std::string_view endCode,
                                             std::string& refusal) {
    const std::optional<NumberedCode> start = SplitAtNumber(WithoutBlanksAround(startCode));
    if (!start) {
        refusal = kNoStartNumber;
        return std::nullopt;
    }
    refusal = VoucherRangeRefusal(startCode, endCode);
    if (!refusal.empty()) return std::nullopt;
    const std::optional<uint32_t> first = NumberOf(start->digits);
    // This split cannot come back empty: with a start number present, VoucherRangeRefusal refuses
    // an end code without one, and its empty answer was just checked.
    const std::optional<uint32_t> last = NumberOf(SplitAtNumber(WithoutBlanksAround(endCode))->digits);
    if (!first || !last) {
        refusal = kNumberTooLarge;
        return std::nullopt;
    }
    return VoucherRange{std::string(start->prefix),
                        std::string(start->suffix),
                        *first,
                        *last,
                        start->digits.size(),
                        std::string(WithoutBlanksAround(endCode))};
}

}  // namespace brinsolate
