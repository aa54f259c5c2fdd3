// Index keys as byte strings whose byte order is the order of their values:
// texts as they are (fixed length), numbers as 8 order-preserving bytes,
// dates as YYYYMMDD (the empty date first), logic values as "F" or "T".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tables/field_value.h"

namespace brinsolate::tables {

inline constexpr size_t kMaxKeyLength = 0xFFFF;

struct KeyFormat {
    char type = 'C';      // C, N, D or L, the type of the key expression's value
    uint16_t length = 0;  // bytes of every key, at most kMaxKeyLength

    // The format of keys whose values look like this sample (a blank record's key).
    // Throws TableError(BadExpression) for a text longer than kMaxKeyLength.
    static KeyFormat Of(const FieldValue& sample);
};

// The full key of a value; texts are cut or padded with blanks to the length.
// Throws TableError(DataType) when the value is not of the key's type.
std::string EncodeKey(const KeyFormat& format, const FieldValue& value);
// What a seek compares: for texts only the bytes given (a prefix), otherwise the full key.
std::string EncodeSeekKey(const KeyFormat& format, const FieldValue& value);
FieldValue DecodeKey(const KeyFormat& format, std::string_view key);

}  // namespace brinsolate::tables
