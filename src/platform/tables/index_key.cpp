/*
 * Turns field values into byte keys whose byte order is their value order, and back. Of picks a
 * key format from a sample value. EncodeSeekKey gives the raw bytes for that type, and EncodeKey
 * pads or cuts texts to the format's length. DecodeKey reverses the encoding. A value not of the
 * format's type throws TableError(DataType).
 */
#include "platform/tables/index_key.h"

#include <bit>

#include "platform/tables/table_error.h"

namespace brinsolate::tables {
namespace {

constexpr uint64_t kSignBit = uint64_t(1) << 63;

[[noreturn]] void WrongType() { throw TableError(TableErrorCode::DataType, "Key value of the wrong type"); }

}  // namespace

KeyFormat KeyFormat::Of(const FieldValue& sample) {
    if (const auto* text = std::get_if<std::string>(&sample)) {
        if (text->size() > kMaxKeyLength)
            throw TableError(TableErrorCode::BadExpression, "Key expression gives keys of " + std::to_string(text->size()) +
                                                                " bytes, more than " + std::to_string(kMaxKeyLength));
        return {'C', uint16_t(text->size())};
    }
    if (std::holds_alternative<double>(sample)) return {'N', 8};
    if (std::holds_alternative<DbfDate>(sample)) return {'D', 8};
    // Any other sample falls through to the one-byte logic format, just as the encoders' default
    // case treats every type but C, N and D as logic.
    return {'L', 1};
}

std::string EncodeKey(const KeyFormat& format, const FieldValue& value) {
    std::string key = EncodeSeekKey(format, value);
    key.resize(format.length, ' ');
    return key;
}

std::string EncodeSeekKey(const KeyFormat& format, const FieldValue& value) {
    switch (format.type) {
        case 'C': {
            const auto* text = std::get_if<std::string>(&value);
            if (!text) WrongType();
            return *text;
        }
        case 'N': {
            const auto* number = std::get_if<double>(&value);
            if (!number) WrongType();
            // IEEE order-preserving: flip all bits of negatives, the sign bit of the rest.
            uint64_t bits = std::bit_cast<uint64_t>(*number == 0 ? 0.0 : *number);
            bits = (bits & kSignBit) ? ~bits : bits | kSignBit;
            std::string key(8, '\0');
            // The most significant byte comes first, so memcmp order matches numeric order.
            for (int i = 0; i < 8; ++i) key[size_t(i)] = char(bits >> (56 - 8 * i));
            return key;
        }
        case 'D': {
            const auto* date = std::get_if<DbfDate>(&value);
            if (!date) WrongType();
            return date->Text();
        }
        default: {
            const auto* logic = std::get_if<bool>(&value);
            if (!logic) WrongType();
            return *logic ? "T" : "F";
        }
    }
}

FieldValue DecodeKey(const KeyFormat& format, std::string_view key) {
    switch (format.type) {
        case 'C':
            return std::string(key);
        case 'N': {
            uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) bits = bits << 8 | uint8_t(key[size_t(i)]);
            // A set sign bit means the value was not negative, so only that bit is cleared;
            // otherwise every bit is flipped back.
            bits = (bits & kSignBit) ? bits & ~kSignBit : ~bits;
            return std::bit_cast<double>(bits);
        }
        case 'D':
            return DbfDate::FromText(std::string(key));
        default:
            return key == "T";
    }
}

}  // namespace brinsolate::tables
