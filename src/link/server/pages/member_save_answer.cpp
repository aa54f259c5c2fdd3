/*
 * Checks the values after a member save's "Ok:" in two parts: the id before the first ";" and an
 * optional six-digit PIN after it. If either part fails, the whole answer is refused and carries
 * no id or PIN.
 */
#include "link/server/pages/member_save_answer.h"

#include <optional>

#include "link/records/member_id.h"
#include "link/server/answer_numbers.h"

namespace brinsolate {
namespace {

// A PIN as the PIN pad takes it: six digits.
bool IsMemberPin(std::string_view text) {
    return text.size() == 6 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

Answer<SavedMember> ReadSavedMember(std::string_view values) {
    const size_t separator = values.find(';');
    // With no ";" the separator is npos, so substr takes the whole text as the id; "57" gives id
    // text "57" and an empty PIN.
    const std::string_view idText = values.substr(0, separator);
    const std::optional<std::int32_t> id = CheckedMemberId(idText);
    if (!id) return {AnswerKind::Refused, {}, InvalidMemberIdText(idText)};
    const std::string_view pin =
        separator == std::string_view::npos ? std::string_view() : values.substr(separator + 1);
    // An empty PIN is accepted, so "57;" reads as id 57 with no PIN. "57;12 345" is six characters
    // but holds a space, so it is refused.
    if (!pin.empty() && !IsMemberPin(pin)) return {AnswerKind::Refused, {}, InvalidAnswerText("PIN", pin)};
    return {AnswerKind::Ok, {*id, std::string(pin)}, {}};
}

}  // namespace brinsolate
