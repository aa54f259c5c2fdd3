/*
 * Turns a table's 32-byte field descriptors into fields, places those fields end to end after the
 * one-byte deletion flag, and checks one record's field texts against their types. The
 * RecordLayout constructor works out every offset and the total length once, so Check only slices
 * the record it is given. DecodeDescriptor and IsBadDefinition each work on a single field, apart
 * from any layout.
 */
#include "data/repair/record_layout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "data/repair/field_checks.h"
#include "platform/runtime/text_case.h"

namespace brinsolate {
namespace {

std::string TrimmedFieldName(const std::string& name) {
    const size_t first = name.find_first_not_of(' ');
    // An all-blank name gives an empty text. Otherwise the slice runs from the first to the last
    // non-blank character, both included.
    return first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// Tables whose first field may stay empty: their records are keyed otherwise.
bool FirstFieldMayBeEmpty(const std::string& fileName) {
    // Takes the characters from the third on, at most six, in upper case: "XXKONTRO.DBF" gives
    // "KONTRO". A name of two characters or fewer gives an empty part, so its first field must
    // hold a value.
    const std::string part = UpperText(fileName.size() > 2 ? fileName.substr(2, 6) : std::string());
    return part == "KONTRO" || part == "KONUPD" || part == "KONTID" || part == "TABLID";
}

bool IsZeroFieldNumber(std::string_view text) {
    const std::string copy(text);  // strtod needs the closing 0
    // strtod reads only a leading number, so "   " and "0.00" both give 0.0 and count as empty,
    // and so does any text that starts with no number.
    return std::strtod(copy.c_str(), nullptr) == 0.0;
}

bool FirstFieldEmpty(const RepairField& field, std::string_view text) {
    if (field.type == 'N') return IsZeroFieldNumber(text);
    if (field.type == 'C') return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
    // A first field of type D or L is never taken as empty.
    return false;
}

bool FieldTextValid(char type, std::string_view text) {
    switch (type) {
        case 'L': return ISVALIDLOGIC(text);
        case 'N': return ISVALIDNUMERIC(text);
        case 'D': return ISVALIDDATE(text);
        // C and M texts are not checked here, and neither is any other type: IsBadDefinition has
        // already refused unknown types.
        default: return true;
    }
}

}  // namespace

RepairField DecodeDescriptor(std::string_view descriptor) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(descriptor[at]); };
    RepairField field;
    field.name = UpperText(RTRIMSTRING(descriptor.substr(0, 10)));
    field.type = descriptor[11];
    if (field.type == 'C') {
        // The two bytes are read low byte first: 0x2C and 0x01 give 44 + 256 = 300.
        field.length = byte(16) | (byte(17) << 8);
    } else {
        field.length = byte(16);
        field.decimals = byte(17);
    }
    return field;
}

bool IsBadDefinition(const RepairField& f) {
    switch (f.type) {
        case 'C': return f.decimals != 0;
        case 'D': return f.length != 8 || f.decimals != 0;
        case 'L': return f.length != 1 || f.decimals != 0;
        case 'N':
        case 'M': return false;
        default: return true;
    }
}

RecordLayout::RecordLayout(std::vector<RepairField> fields, const std::string& fileName)
    : fields_(std::move(fields)), firstFieldNeedsValue_(!FirstFieldMayBeEmpty(fileName)) {
    for (size_t i = 0; i < fields_.size(); ++i) {
        // Offsets start at 1 because recordLength_ starts at 1 for the deletion flag. Field
        // lengths 10 and 8 give offsets 1 and 11 and a record length of 19.
        offsets_.push_back(size_t(recordLength_));
        recordLength_ += uint64_t(fields_[i].length);
        // Only the first field named DBF_VLD is kept.
        if (!validationField_ && fields_[i].name == "DBF_VLD") validationField_ = i;
    }
}

bool RecordLayout::AnyBadDefinition() const { return std::any_of(fields_.begin(), fields_.end(), IsBadDefinition); }

std::optional<std::string> RecordLayout::Check(uint32_t recno, std::string_view record) const {
    const auto textOf = [&](size_t i) { return record.substr(offsets_[i], size_t(fields_[i].length)); };
    const std::string prefix = "Bad #Rec: " + std::to_string(recno);
    // In a table that has DBF_VLD, that field must start with "MTST". This is checked before any
    // field rule, and a failure gives an entry that names no field.
    if (validationField_ && textOf(*validationField_).substr(0, 4) != "MTST") return prefix + " Not Validated";
    for (size_t i = 0; i < fields_.size(); ++i) {
        const RepairField& field = fields_[i];
        const std::string_view text = textOf(i);
        const bool good =
            FieldTextValid(field.type, text) && !(i == 0 && firstFieldNeedsValue_ && FirstFieldEmpty(field, text));
        // The first bad field ends the check, so a record gets at most one entry.
        if (!good)
            return prefix + " Field Name: " + TrimmedFieldName(field.name) +
                   " Field Type: " + std::string(1, field.type) + " Data: " + RTRIMSTRING(text) + " [" +
                   STRING2ASCII(text) + "]";
    }
    return std::nullopt;
}

}  // namespace brinsolate
