// Orderings of the row store's rows (each row a Value holding its array).
// Every ordering is strict and the sorts are stable, so rows with equal
// keys keep their order.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/runtime/value.h"

namespace brinsolate {

// -1, 0 or 1: values by their own type (numbers by value, strings by their
// bytes, dates by day, FALSE before TRUE); values of different kinds by
// kind: NIL, logic, number, string, date, then the rest.
int CompareValues(const Value& a, const Value& b);

// Sorts by column `column` (0-based): direction 1 ascending, 2 descending.
// A column's own block for that direction, when it has one, decides
// instead: called with two rows, TRUE when the first belongs before the second.
void SortRowsByColumn(std::vector<Value>& rows, std::size_t column, int direction, const CodeBlock& ownBlock);

// Back to the order in which the rows were inserted (the order slot).
void SortRowsByInsertion(std::vector<Value>& rows, std::size_t orderSlot);

}  // namespace brinsolate
