#include "link/records/member_id.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace brinsolate {

std::optional<std::int32_t> CheckedMemberId(double number) {
    if (!(number >= 1 && number <= std::numeric_limits<std::int32_t>::max()) || std::trunc(number) != number)
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

std::optional<std::int32_t> CheckedMemberId(std::string_view text) {
    const size_t begin = std::min(text.find_first_not_of(' '), text.size());
    std::int64_t number = 0;
    const auto read = std::from_chars(text.data() + begin, text.data() + text.size(), number);
    if (read.ec != std::errc()) return std::nullopt;
    return CheckedMemberId(static_cast<double>(number));
}

std::string InvalidMemberIdText(std::string_view shown) {
    return "The server answered an invalid member id: " + std::string(shown);
}

}  // namespace brinsolate
