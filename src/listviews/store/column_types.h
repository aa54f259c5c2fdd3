// The column types of the row store: the first row stored fixes one type
// code per column, and later rows are checked against it. Numbers of every
// width share a code; NIL has one of its own.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace brinsolate {

// The value's type code: its type letter ("N" for both number kinds, "U" for NIL).
char TypeCode(const Value& value);

// Whether a new row is checked: only while the header can be clicked (a
// sortable list), the store holds a row and the types are fixed.
bool TypeCheckApplies(bool headerSortable, std::size_t storedRows, const std::vector<char>& columnTypes);

// The error text for a value of column `column` (1-based) whose type
// differs from the column's, raised in `method` ("InsertItem" or
// "SetItemAttributes"); the caller appends the call stack.
std::string TypeMismatchText(const char* method, int column, const std::string& caption);

}  // namespace brinsolate

namespace brinsolate {

// Checks one row's values (in column order) against the column types and
// answers the 1-based columns whose type differs. With `fixMissing` (an
// insertion), columns without a type yet take the type of their value
// first, so the first row stored fixes them all.
std::vector<int> CheckColumnTypes(std::vector<char>& columnTypes, const std::vector<Value>& values, bool headerSortable,
                                  std::size_t storedRows, bool fixMissing);

}  // namespace brinsolate
