// Member ids as the server hands them out: 1 to 2^31-1. The card keeps an id
// in four bytes and the client in 32 bits, so an id outside that range is
// refused where it is read, never cut to fit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brinsolate {

// The id of a whole number read from an answer; nothing when it is out of range.
std::optional<std::int32_t> CheckedMemberId(std::int64_t number);
// The id a text is made of ("57"); nothing when the text is anything but the
// digits of an id in range ("57abc", " 57", "57;..." are no ids: the caller
// takes the id's part of an answer first).
std::optional<std::int32_t> CheckedMemberId(std::string_view text);

// The operator's box for an answer that names such an id (`shown` as the server wrote it).
std::string InvalidMemberIdText(std::string_view shown);

}  // namespace brinsolate
