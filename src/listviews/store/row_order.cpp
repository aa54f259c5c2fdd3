/*
 * Orders the store's rows. CompareValues uses the values' own ordering and falls back to a rank
 * per kind for pairs it cannot order. SortRowsByColumn uses either a column's own block or
 * CompareValues on one cell, and SortRowsByInsertion compares the insertion-order slot.
 */
#include "listviews/store/row_order.h"

#include <algorithm>
#include <utility>

namespace brinsolate {
namespace {

int KindRank(const Value& value) {
    switch (value.Kind()) {
        case ValueKind::NIL: return 0;
        case ValueKind::LOGIC: return 1;
        case ValueKind::LONG:
        case ValueKind::FLOAT: return 2;
        case ValueKind::STRING: return 3;
        case ValueKind::DATE: return 4;
        default: return 5;
    }
}

const Value& RowCell(const Value& row, std::size_t column) {
    static const Value nil;
    const Array cells = row.AsArray();
    // A cell past the row's end reads as NIL, which has the lowest rank.
    return column < cells.Size() ? cells[column] : nil;
}

}  // namespace

int CompareValues(const Value& a, const Value& b) {
    const auto order = a <=> b;
    if (order == std::partial_ordering::less) return -1;
    if (order == std::partial_ordering::greater) return 1;
    if (order == std::partial_ordering::equivalent) return 0;
    // Only pairs that <=> leaves unordered reach the kind ranks. A number against a string, if
    // unordered, gives -1 from ranks 2 and 3.
    const int rankA = KindRank(a);
    const int rankB = KindRank(b);
    return rankA < rankB ? -1 : rankA > rankB ? 1 : 0;
}

namespace {

// Sorts rows by their key in `slot`: the keys are read once, not per comparison.
template <typename Before>
void SortByKey(std::vector<Value>& rows, std::size_t slot, Before before) {
    std::vector<std::pair<Value, Value>> keyed;
    keyed.reserve(rows.size());
    for (Value& row : rows) keyed.emplace_back(RowCell(row, slot), std::move(row));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(keyed[i].second);
}

}  // namespace

void SortRowsByColumn(std::vector<Value>& rows, std::size_t column, int direction, const CodeBlock& ownBlock) {
    // The own block receives whole rows rather than cells, so it can compare any slot.
    if (!ownBlock.IsNull()) {
        std::stable_sort(rows.begin(), rows.end(), [&](const Value& a, const Value& b) {
            return ownBlock.Eval({a, b}).AsLogic();
        });
        return;
    }
    // Ascending puts a before b when CompareValues is -1, and descending when it is 1. Equal keys
    // give false both ways.
    const int wanted = direction == 2 ? 1 : -1;
    SortByKey(rows, column, [wanted](const Value& a, const Value& b) { return CompareValues(a, b) == wanted; });
}

void SortRowsByInsertion(std::vector<Value>& rows, std::size_t orderSlot) {
    SortByKey(rows, orderSlot, [](const Value& a, const Value& b) { return CompareValues(a, b) < 0; });
}

}  // namespace brinsolate
