// The subtotal dialog's grouping: rows grouped by one column's key, one of
// the six list calculations over another column per group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/runtime/value.h"

namespace brinsolate {

// The kind of key the first row's grouping value fixes for every row.
enum class GroupKeyKind { kText, kNumber, kDate, kOther };
GroupKeyKind GroupKeyKindOf(const Value& firstRowValue);

// A row's key: for text the upper case of the right-trimmed first `prefix`
// characters (a value that is no text counts as an empty text); for a
// number or a date the value itself.
Value GroupKey(const Value& cell, GroupKeyKind kind, int prefix);

struct SubtotalGroup {
    Value key;
    Value figure;  // the calculation over the group's values
    std::uint32_t rows = 0;
};

// Groups `rows` (each an array of column values) by the key of column
// `groupColumn` (0-based) and calculates `calculation` (1 to 6) over column
// `valueColumn`. The rows are sorted stably by the very key that groups
// them, so equal keys always form one group, in ascending key order. Keys
// of another kind than text, number or date give no groups.
std::vector<SubtotalGroup> SubtotalGroups(std::vector<Value> rows, std::size_t groupColumn, std::size_t valueColumn,
                                          int calculation, GroupKeyKind kind, int prefix);

}  // namespace brinsolate
