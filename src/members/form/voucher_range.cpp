#include "members/form/voucher_range.h"

#include <limits>

namespace brinsolate {
namespace {

constexpr std::string_view kCodeOrder = "Invalid Code ( Code *1 > Code *2 ) !";
constexpr std::string_view kCodeLength = "Invalid Code ( Length did not match ) !";
constexpr std::string_view kNoStartNumber = "System could not find starting number, invalid Voucher Code !";
constexpr std::string_view kNumberTooLarge = "Invalid Code ( Number too large ) !";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view WithoutBlanksAround(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The number the text begins with from `at` on (0 without a digit there);
// nothing when it needs more than 32 bits.
std::optional<uint32_t> NumberFrom(std::string_view text, size_t at) {
    uint64_t number = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        number = number * 10 + uint64_t(text[at] - '0');
        if (number > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    }
    return uint32_t(number);
}

}  // namespace

std::string VoucherRange::Code(uint32_t n) const {
    std::string digits = std::to_string(n);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return prefix + digits;
}

std::string VoucherRangeRefusal(std::string_view startCode, std::string_view endCode) {
    const std::string_view start = WithoutBlanksAround(startCode);
    const size_t at = start.find_first_of("0123456789");
    if (at != std::string_view::npos) {
        // The start code's digit place in the end code as well; a number too
        // large is refused when the range is read.
        const std::optional<uint32_t> first = NumberFrom(start, at);
        const std::optional<uint32_t> last = NumberFrom(WithoutBlanksAround(endCode), at);
        if (first && last && *first > *last) return std::string(kCodeOrder);
    }
    if (endCode.size() < startCode.size()) return std::string(kCodeLength);
    return {};
}

std::optional<VoucherRange> ReadVoucherRange(std::string_view startCode, std::string_view endCode,
                                             std::string& refusal) {
    const std::string_view start = WithoutBlanksAround(startCode);
    const std::string_view end = WithoutBlanksAround(endCode);
    const size_t at = start.find_first_of("0123456789");
    if (at == std::string_view::npos) {
        refusal = kNoStartNumber;
        return std::nullopt;
    }
    const std::optional<uint32_t> first = NumberFrom(start, at);
    const std::optional<uint32_t> last = NumberFrom(end, at);
    if (!first || !last) {
        refusal = kNumberTooLarge;
        return std::nullopt;
    }
    refusal.clear();
    return VoucherRange{std::string(start.substr(0, at)), *first, *last, start.size() - at, std::string(end)};
}

}  // namespace brinsolate
