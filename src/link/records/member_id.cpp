/*
 * Checks a number, or a digit text, against the member id range 1 to 2^31-1 before narrowing it to
 * 32 bits.
 */
#include "link/records/member_id.h"

#include <limits>

#include "link/server/answer_numbers.h"

namespace brinsolate {

std::optional<std::int32_t> CheckedMemberId(std::int64_t number) {
    // 0 is refused with the negatives: it stands for an unsaved member.
    if (number < 1 || number > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(number);
}

std::optional<std::int32_t> CheckedMemberId(std::string_view text) {
    // The text rules and the 18-digit limit are WholeNumberText's.
    const std::optional<std::int64_t> number = WholeNumberText(text);
    return number ? CheckedMemberId(*number) : std::nullopt;
}

std::string InvalidMemberIdText(std::string_view shown) { return InvalidAnswerText("member id", shown); }

}  // namespace brinsolate
