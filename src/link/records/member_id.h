// Member ids as the server hands them out: 1 to 2^31-1. The card keeps an id
// in four bytes and the client in 32 bits, so an id outside that range is
// refused where it is read, never cut to fit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brinsolate {

// The id of a number read from an answer; nothing when it is no whole number in 1..2^31-1.
std::optional<std::int32_t> CheckedMemberId(double number);
// The id at the start of a text ("57", "57;..."); nothing when there is none or it is out of range.
std::optional<std::int32_t> CheckedMemberId(std::string_view text);

// The operator's box for an answer that names such an id (`shown` as the server wrote it).
std::string InvalidMemberIdText(std::string_view shown);

}  // namespace brinsolate
