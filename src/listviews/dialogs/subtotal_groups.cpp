/*
 * Groups the subtotal dialog's rows. Each row's grouping cell becomes a key: text is cut to a
 * prefix, right-trimmed and upper-cased, while numbers and dates stay as they are. The keyed rows
 * are stably sorted with CompareValues, and each run of equal keys feeds one ColumnCalculation,
 * whose result and row count form one group. GroupKeyKindOf takes the first row's value, and that
 * kind is then applied to every row.
 */
#include "listviews/dialogs/subtotal_groups.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "listviews/dialogs/column_calculation.h"
#include "listviews/store/row_order.h"
#include "platform/runtime/text_case.h"

namespace brinsolate {
namespace {

Value SubtotalCell(const Value& row, std::size_t column) {
    const Array cells = row.AsArray();
    // A row shorter than the column yields an empty Value instead of failing.
    return column < cells.Size() ? cells[column] : Value();
}

std::string SubtotalTextKey(const std::string& text, int prefix) {
    // A negative prefix clamps to 0, giving every text the empty key. Example: "abc  x" with
    // prefix 5 gives "abc  ", trimmed to "abc", then "ABC".
    std::string key = text.substr(0, std::size_t(std::max(prefix, 0)));
    while (!key.empty() && key.back() == ' ') key.pop_back();
    return UpperText(std::move(key));
}

}  // namespace

GroupKeyKind GroupKeyKindOf(const Value& firstRowValue) {
    if (firstRowValue.IsString()) return GroupKeyKind::kText;
    if (firstRowValue.IsNumeric()) return GroupKeyKind::kNumber;
    if (firstRowValue.IsDate()) return GroupKeyKind::kDate;
    return GroupKeyKind::kOther;
}

Value GroupKey(const Value& cell, GroupKeyKind kind, int prefix) {
    // A non-text cell in a text column keys as the empty text, so all such cells fall into one
    // group.
    if (kind == GroupKeyKind::kText) return Value(SubtotalTextKey(cell.IsString() ? cell.AsString() : "", prefix));
    return cell;
}

std::vector<SubtotalGroup> SubtotalGroups(std::vector<Value> rows, std::size_t groupColumn, std::size_t valueColumn,
                                          int calculation, GroupKeyKind kind, int prefix) {
    std::vector<SubtotalGroup> groups;
    if (kind == GroupKeyKind::kOther) return groups;
    struct KeyedRow {
        Value key;
        Value cell;
    };
    std::vector<KeyedRow> keyed;
    keyed.reserve(rows.size());
    for (const Value& row : rows)
        keyed.push_back({GroupKey(SubtotalCell(row, groupColumn), kind, prefix), SubtotalCell(row, valueColumn)});
    // Rows with equal keys keep their input order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const KeyedRow& a, const KeyedRow& b) { return CompareValues(a.key, b.key) < 0; });

    std::size_t first = 0;
    while (first < keyed.size()) {
        ColumnCalculation figure(calculation);
        std::size_t next = first;
        // Sorting and grouping use the same comparison, so this run holds the whole group.
        while (next < keyed.size() && CompareValues(keyed[next].key, keyed[first].key) == 0)
            figure.Add(keyed[next++].cell);
        groups.push_back({keyed[first].key, figure.Result(), figure.Rows()});
        first = next;
    }
    return groups;
}

}  // namespace brinsolate
