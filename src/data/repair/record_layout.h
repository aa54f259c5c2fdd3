// A table's fields as its descriptors state them, where each lies in a
// record, and the checks of one record's contents.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brinsolate {

struct RepairField {
    std::string name;  // up to its first character 0, upper case
    char type = 0;
    int length = 0;
    int decimals = 0;
};

inline constexpr size_t kDescriptorSize = 32;

// One 32-byte descriptor: a C field's length is bytes 16-17, its decimals 0.
RepairField DecodeDescriptor(std::string_view descriptor);
// A type other than C, D, N, L, M, or a length or decimals its type forbids.
bool IsBadDefinition(const RepairField& field);

class RecordLayout {
public:
    // `fileName` decides whether the first field must hold a value.
    RecordLayout(std::vector<RepairField> fields, const std::string& fileName);

    const std::vector<RepairField>& Fields() const { return fields_; }
    bool AnyBadDefinition() const;
    // 1 + the field lengths, without wrapping.
    uint64_t RecordLength() const { return recordLength_; }
    // The error entry of a bad record; nothing for a good one. `record` holds
    // RecordLength() bytes, the deletion flag first.
    std::optional<std::string> Check(uint32_t recno, std::string_view record) const;

private:
    std::vector<RepairField> fields_;
    std::vector<size_t> offsets_;  // of each field in the record
    uint64_t recordLength_ = 1;
    std::optional<size_t> validationField_;  // index of DBF_VLD
    bool firstFieldNeedsValue_ = true;
};

}  // namespace brinsolate
