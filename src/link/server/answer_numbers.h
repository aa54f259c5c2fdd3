// Numbers in the server's answers, read whole. A number is its digits alone
// ("-" first where the value may be below 0, one "." where it is an amount),
// followed by the answer's own separator or its end; a text with anything
// else ("2abc", "2 3", "2.5" for a whole number, "1e3", " 2") is no number,
// and the answer that holds it is refused. Reading the digits a text begins
// with would take "2abc" for member 2.
//
//   const std::optional<std::int64_t> records = JsonWholeNumber(*root, "records");
//   if (!records) return {AnswerKind::Refused, {}, InvalidAnswerText("record count", JsonAsWritten(*root, "records"))};
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_key.h"

namespace brinsolate {

class JSONOBJECT;

// A whole number written as digits, "-" first when it is below 0: nothing
// for "", "+2", "2abc", "2.5", "1e3" or a number beyond 18 digits.
std::optional<std::int64_t> WholeNumberText(std::string_view text);
// An amount written as digits, "-" first when below 0, and one "." with
// digits after it when it has decimals: nothing for "12,5", ".5", "5.", "1e3".
std::optional<double> AmountText(std::string_view text);

// The number of a key of a JSON answer. A key that is missing or null reads
// as 0, the getters' empty value; a JSON number reads as itself (a whole one
// for JsonWholeNumber); a string reads by the text rules above; a logic value,
// an object or an array is no number.
std::optional<std::int64_t> JsonWholeNumber(const JSONOBJECT& object, JsonKey key);
std::optional<double> JsonAmount(const JSONOBJECT& object, JsonKey key);
// The number when it fits the 32 bits it is kept in; nothing otherwise.
std::optional<std::int32_t> AsInt32(std::optional<std::int64_t> number);
std::optional<std::uint32_t> AsUint32(std::optional<std::int64_t> number);

// The key's value as the server wrote it, for the box that refuses it.
std::string JsonAsWritten(const JSONOBJECT& object, JsonKey key);

// The operator's box for an answer with such a number: what it is, and the
// number as the server wrote it ("The server answered an invalid balance: 12abc").
std::string InvalidAnswerText(std::string_view what, std::string_view shown);

}  // namespace brinsolate
