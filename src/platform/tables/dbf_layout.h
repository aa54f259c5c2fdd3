// The dBASE III table layout: a 32-byte header, one 32-byte descriptor per
// field, the terminator 0x0D, fixed-length records led by the deletion byte,
// and the end mark 0x1A after the last record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/field_value.h"

namespace brinsolate::tables {

inline constexpr uint8_t kSignatureNoMemo = 0x03;
inline constexpr uint8_t kSignatureFptMemo = 0xF5;  // memo fields in "<table>.FPT"
inline constexpr uint8_t kLanguageAnsi = 0x03;      // Windows ANSI, code page 1252
inline constexpr char kHeaderTerminator = 0x0D;
inline constexpr char kEndMark = 0x1A;
inline constexpr int kMaxCharLength = 2000;
inline constexpr int kMaxNumericLength = 19;
inline constexpr int kMaxNumericDecimals = 15;
// The header and the record lengths are stored in 16 bits.
inline constexpr size_t kMaxHeaderLength = 0xFFFF;
inline constexpr size_t kMaxRecordLength = 0xFFFF;

struct DbfHeader {
    uint8_t signature = kSignatureNoMemo;
    int year = 0, month = 0, day = 0;  // last update
    uint32_t recordCount = 0;
    uint16_t headerLength = 0;
    uint16_t recordLength = 0;
    uint8_t language = kLanguageAnsi;
    std::vector<FieldDef> fields;
};

// Throws TableError(DataType) for any definition this engine cannot write,
// including fields whose header or record would not fit its 16-bit length.
// A memo field is 10 bytes long, without decimals.
void CheckFieldDefs(const std::vector<FieldDef>& fields);

// Header and descriptors with their terminator, ready to write at offset 0.
std::string EncodeHeader(const DbfHeader& header);
// Reads what EncodeHeader writes; throws TableError(CorruptTable) on anything
// else and (Unsupported) for memos kept in another file than an FPT.
DbfHeader DecodeHeader(std::string_view bytes, const std::string& path);
// Bytes the fixed header part and the descriptors take, from the first 32 bytes.
uint16_t HeaderLengthOf(std::string_view first32);

// Field, tag and alias names compare in upper case (single-byte ANSI).
std::string UpperName(std::string name);
// The index of the field of that name in any case; -1 when there is none.
// Other programs may store names in lower case.
int FieldIndex(const std::vector<FieldDef>& fields, std::string_view name);

// Lengths derived from the fields, unbounded: CheckFieldDefs keeps them within 16 bits.
size_t HeaderLengthFor(size_t fieldCount);
size_t RecordLengthFor(const std::vector<FieldDef>& fields);
bool HasMemo(const std::vector<FieldDef>& fields);

// Reads the number at the start of `text` the way tables store numbers: an
// optional sign, digits and at most one decimal point, at least one digit.
// Answers the characters it took, 0 when the text does not begin with one.
size_t ReadPlainNumber(std::string_view text, double& value);

// Field contents <-> values. Encode throws TableError(DataType) for a value of
// the wrong kind and (DataWidth) for a number that does not fit. A number
// field whose text is not wholly a plain number (blank, "1e308", "nan",
// "1.2.3") reads as 0.
void EncodeField(const FieldDef& field, const FieldValue& value, char* out);
FieldValue DecodeField(const FieldDef& field, std::string_view bytes);
FieldValue BlankValue(const FieldDef& field);

}  // namespace brinsolate::tables
