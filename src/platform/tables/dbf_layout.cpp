/*
 * Converts between a table's field definitions and the header bytes of a dBASE III file, and
 * between one field's record bytes and a FieldValue. CheckFieldDefs is the one rule set: callers
 * apply it before writing, and DecodeHeader runs it again on what it read, so a header read back
 * is held to the same limits as one written. Every integer in the header is little-endian and is
 * packed and unpacked byte by byte, so the host's byte order does not matter. Numbers are stored
 * as right-aligned fixed-point text and read back only when the whole trimmed text is a plain
 * number.
 */
#include "platform/tables/dbf_layout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/tables/memo_file.h"
#include "platform/tables/table_error.h"

namespace brinsolate::tables {
namespace {

// The fixed header part and each field descriptor take 32 bytes each, so a table of n fields has a
// header of 32 + 32n + 1 bytes, the last byte being the terminator.
constexpr size_t kBlockSize = 32;

// Low byte first: 0x0120 is stored as 0x20, then 0x01.
void PutU16(char* p, uint16_t v) {
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}
void PutU32(char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = char((v >> (8 * i)) & 0xFF);
}
// Each byte goes through uint8_t before the shift, so a char above 0x7F does not sign-extend into
// the higher bits.
uint16_t GetU16(const char* p) { return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8); }
uint32_t GetU32(const char* p) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(p[i]);
    return v;
}

// Strips spaces at both ends: "  12.5 " gives "12.5", and an empty or all-space text gives an
// empty string.
std::string Trimmed(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

[[noreturn]] void WrongType(const FieldDef& field) {
    throw TableError(TableErrorCode::DataType, "Data type error in field " + field.name);
}

}  // namespace

void CheckFieldDefs(const std::vector<FieldDef>& fields) {
    if (fields.empty()) throw TableError(TableErrorCode::DataType, "A table needs at least one field");
    for (const FieldDef& f : fields) {
        // At most 10 bytes: EncodeHeader copies the name into a zero-filled 11-byte area, so a
        // zero byte always ends it. An embedded zero would cut the name short when DecodeHeader
        // reads it with strnlen.
        const bool nameOk = !f.name.empty() && f.name.size() <= 10 && f.name.find('\0') == std::string::npos;
        // A number with decimals needs room for at least one digit and the point: length 5 with 3
        // decimals fits "0.000", while 3 decimals in length 4 is refused. A text field keeps
        // decimals 0 because the high byte of its length takes the decimals byte.
        const bool sizeOk = (f.type == 'C' && f.length >= 1 && f.length <= kMaxCharLength && f.decimals == 0) ||
                            (f.type == 'N' && f.length >= 1 && f.length <= kMaxNumericLength && f.decimals >= 0 &&
                             f.decimals <= kMaxNumericDecimals && (f.decimals == 0 || f.decimals + 2 <= f.length)) ||
                            (f.type == 'D' && f.length == 8 && f.decimals == 0) ||
                            (f.type == 'L' && f.length == 1 && f.decimals == 0) ||
                            (f.type == 'M' && f.length == kMemoFieldLength && f.decimals == 0);
        if (!nameOk || !sizeOk)
            throw TableError(TableErrorCode::DataType, "Invalid field definition: " + f.name + " " + f.type);
    }
    // With 32 + 32n + 1 bytes held in 16 bits, at most 2046 fields fit: 2046 fields give 65505
    // bytes, 2047 give 65537.
    if (HeaderLengthFor(fields.size()) > kMaxHeaderLength)
        throw TableError(TableErrorCode::DataType, "Too many fields for one table: " + std::to_string(fields.size()));
    // The record length counts the deletion byte too, so the field lengths may add up to at most
    // 65534.
    if (RecordLengthFor(fields) > kMaxRecordLength)
        throw TableError(TableErrorCode::DataType, "The fields make a record of " +
                                                       std::to_string(RecordLengthFor(fields)) + " bytes, more than " +
                                                       std::to_string(kMaxRecordLength));
}

std::string UpperName(std::string name) {
    for (char& c : name) c = char(std::toupper(uint8_t(c)));
    return name;
}

// Both sides are upper-cased, so "Name" finds a field stored as "NAME". The first match wins.
int FieldIndex(const std::vector<FieldDef>& fields, std::string_view name) {
    const std::string wanted = UpperName(std::string(name));
    for (size_t i = 0; i < fields.size(); ++i)
        if (UpperName(fields[i].name) == wanted) return int(i);
    return -1;
}

size_t HeaderLengthFor(size_t fieldCount) { return kBlockSize + kBlockSize * fieldCount + 1; }

size_t RecordLengthFor(const std::vector<FieldDef>& fields) {
    size_t length = 1;
    for (const FieldDef& f : fields) length += size_t(f.length);
    return length;
}

bool HasMemo(const std::vector<FieldDef>& fields) {
    return std::any_of(fields.begin(), fields.end(), [](const FieldDef& f) { return f.type == 'M'; });
}

// Returns 0 and leaves `value` untouched when no digit is seen, as for "", "-" or ".", so the
// caller's starting value stands. Scanning stops at the first character that is neither a digit
// nor the first point: "-12.5x" sets -12.5 and returns 5, and "1.2.3" sets 1.2 and returns 3.
size_t ReadPlainNumber(std::string_view text, double& value) {
    size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const size_t digitsFrom = at;
    size_t digits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        if (std::isdigit(uint8_t(text[at]))) {
            ++digits;
        } else if (text[at] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return 0;
    // from_chars takes no "+"; the text is plain digits, so it cannot fail.
    std::from_chars(text.data() + digitsFrom, text.data() + at, value, std::chars_format::fixed);
    // The sign was skipped before parsing, so it is applied here. text[0] exists because at least
    // one digit was read.
    if (text[0] == '-') value = -value;
    return at;
}

// The date, count and lengths are taken from `h` as given, not recomputed from its fields.
// Reserved bytes and the padding after each name stay zero.
std::string EncodeHeader(const DbfHeader& h) {
    std::string out(HeaderLengthFor(h.fields.size()), '\0');  // CheckFieldDefs keeps it within 16 bits
    out[0] = char(h.signature);
    // One byte counts the years from 1900, so only the years 1900 to 2155 survive a round trip
    // through DecodeHeader.
    out[1] = char(h.year - 1900);
    out[2] = char(h.month);
    out[3] = char(h.day);
    PutU32(&out[4], h.recordCount);
    PutU16(&out[8], h.headerLength);
    PutU16(&out[10], h.recordLength);
    out[29] = char(h.language);
    char* d = &out[kBlockSize];
    for (const FieldDef& f : h.fields) {
        std::memcpy(d, f.name.data(), f.name.size());
        d[11] = f.type;
        // A text field's length spans bytes 16 and 17, so 300 is written as 0x2C, then 0x01. Every
        // other type keeps a one-byte length followed by its decimals.
        if (f.type == 'C') {
            PutU16(d + 16, uint16_t(f.length));  // text fields above 255 keep the high byte in the decimals byte
        } else {
            d[16] = char(f.length);
            d[17] = char(f.decimals);
        }
        d += kBlockSize;
    }
    *d = kHeaderTerminator;
    return out;
}

// Reads bytes 8 and 9, so a caller can learn how much to read before calling DecodeHeader.
// `first32` must hold at least 10 bytes.
uint16_t HeaderLengthOf(std::string_view first32) { return GetU16(first32.data() + 8); }

// `bytes` must be exactly the header, as long as the header says, from the file's first byte
// through its terminator.
DbfHeader DecodeHeader(std::string_view bytes, const std::string& path) {
    auto corrupt = [&](const char* why) {
        return TableError(TableErrorCode::CorruptTable, std::string("Corrupt table (") + why + "): " + path, path);
    };
    if (bytes.size() < kBlockSize + 1) throw corrupt("short header");
    DbfHeader h;
    h.signature = uint8_t(bytes[0]);
    if (h.signature != kSignatureNoMemo && h.signature != kSignatureFptMemo) {
        // Any other signature with the high bit set marks memos kept in another format. These are
        // refused as unsupported rather than corrupt.
        if (h.signature & 0x80)
            throw TableError(TableErrorCode::Unsupported, "Memos outside an FPT file are not supported: " + path, path);
        throw corrupt("signature");
    }
    h.year = 1900 + uint8_t(bytes[1]);
    h.month = uint8_t(bytes[2]);
    h.day = uint8_t(bytes[3]);
    h.recordCount = GetU32(bytes.data() + 4);
    h.headerLength = GetU16(bytes.data() + 8);
    h.recordLength = GetU16(bytes.data() + 10);
    h.language = uint8_t(bytes[29]);
    // A length other than 32k + 1 cannot hold whole descriptors plus the terminator.
    if (h.headerLength != bytes.size() || (h.headerLength - 1) % kBlockSize != 0) throw corrupt("header length");
    // Each descriptor must end before the terminator byte. With headerLength 97 the loop reads
    // descriptors at 32 and 64 and stops at 96.
    for (size_t at = kBlockSize; at + kBlockSize < h.headerLength; at += kBlockSize) {
        const char* d = bytes.data() + at;
        FieldDef f;
        f.name.assign(d, strnlen(d, 11));
        f.type = d[11];
        if (f.type == 'C') {
            f.length = GetU16(d + 16);
        } else {
            f.length = uint8_t(d[16]);
            f.decimals = uint8_t(d[17]);
        }
        h.fields.push_back(std::move(f));
    }
    if (bytes[h.headerLength - 1] != kHeaderTerminator) throw corrupt("header terminator");
    try {
        // Applies the same checks as on create, so a file's fields never go beyond what this
        // engine writes. The DataType error becomes CorruptTable, naming the record length when
        // that is what the fields break.
        CheckFieldDefs(h.fields);
    } catch (const TableError&) {
        throw corrupt(RecordLengthFor(h.fields) > kMaxRecordLength ? "record length" : "field descriptors");
    }
    // Compared unbounded: fields longer than the 16-bit record length must not pass as its remainder.
    if (RecordLengthFor(h.fields) != h.recordLength) throw corrupt("record length");
    return h;
}

void EncodeField(const FieldDef& field, const FieldValue& value, char* out) {
    const size_t width = size_t(field.length);
    // Each case checks the value before it writes: a refused value leaves the field as it was.
    switch (field.type) {
        case 'C': {
            // Longer text is cut to the field's width without an error, and shorter text is padded
            // with spaces.
            const auto* text = std::get_if<std::string>(&value);
            if (!text) WrongType(field);
            std::memset(out, ' ', width);
            std::memcpy(out, text->data(), std::min(width, text->size()));
            return;
        }
        case 'N': {
            const auto* number = std::get_if<double>(&value);
            if (!number) WrongType(field);
            // The largest finite double has 309 integer digits in fixed form, which fits in 400
            // bytes together with a sign, the point and up to 15 decimals.
            char buf[400];
            // Infinity and NaN take the error path, so they end as a DataWidth error, as a number
            // too wide does. With width 6 and 2 decimals, -3.456 gives "-3.46", written
            // right-aligned as " -3.46".
            const auto [end, ec] = std::isfinite(*number) ? std::to_chars(buf, buf + sizeof buf, *number,
                                                                          std::chars_format::fixed, field.decimals)
                                                          : std::to_chars_result{buf, std::errc::value_too_large};
            std::string text(buf, ec == std::errc() ? end : buf);
            if (ec != std::errc() || text.size() > width)
                throw TableError(TableErrorCode::DataWidth, "Data width error in field " + field.name);
            if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no "-0.00"
            std::memset(out, ' ', width - text.size());
            std::memcpy(out + width - text.size(), text.data(), text.size());
            return;
        }
        case 'D': {
            const auto* date = std::get_if<DbfDate>(&value);
            if (!date) WrongType(field);
            // Copies 8 bytes of the date's Text() into the field.
            std::memcpy(out, date->Text().data(), 8);
            return;
        }
        case 'L': {
            const auto* logic = std::get_if<bool>(&value);
            if (!logic) WrongType(field);
            std::memset(out, ' ', width);
            out[0] = *logic ? 'T' : 'F';
            return;
        }
    }
    // Any other type, a memo field among them, is refused here as a data type error.
    WrongType(field);
}

FieldValue DecodeField(const FieldDef& field, std::string_view bytes) {
    switch (field.type) {
        case 'N': {
            // A blank field gives 0. So does text with anything after the number, such as "12 kg",
            // because the 2 characters taken fall short of the trimmed length of 5.
            const std::string text = Trimmed(bytes);
            double value = 0;
            if (ReadPlainNumber(text, value) != text.size()) return 0.0;  // blank or damaged
            return value;
        }
        case 'D': return DbfDate::FromText(std::string(bytes));
        // Only T, t, Y or y as the first byte is true. Blank, '?' or any other byte is false.
        case 'L': return !bytes.empty() && (bytes[0] == 'T' || bytes[0] == 't' || bytes[0] == 'Y' || bytes[0] == 'y');
        // Text and memo fields come back as their raw bytes, with trailing spaces kept.
        default: return std::string(bytes);
    }
}

FieldValue BlankValue(const FieldDef& field) {
    switch (field.type) {
        case 'N': return 0.0;
        case 'D': return DbfDate();
        case 'L': return false;
        // A text field's blank is spaces of its full length, the same bytes EncodeField writes for
        // an empty text.
        default: return std::string(size_t(field.length), ' ');
    }
}

}  // namespace brinsolate::tables
