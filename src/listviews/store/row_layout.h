// A row of the list view's row store: the values of the CC columns, in
// column order and in their own types, then eight attribute slots. The
// helpers answer 0-based indexes into the row array.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/runtime/value.h"

namespace brinsolate {

struct RowLayout {
    std::size_t columns;  // CC: the column count when the row was built

    std::size_t Size() const { return columns + 8; }
    std::size_t Id() const { return columns; }             // the caller's row ID
    std::size_t Order() const { return columns + 1; }      // insertion order
    std::size_t Image() const { return columns + 2; }      // IMAGEINDEX
    std::size_t State() const { return columns + 3; }      // STATEIMAGEINDEX: 2 ticked, 1 not
    std::size_t Disabled() const { return columns + 4; }   // DISABLED
    std::size_t TextColor() const { return columns + 5; }  // COLORREF; NIL or negative: default
    std::size_t BackColor() const { return columns + 6; }
    std::size_t Font() const { return columns + 7; }  // a FONT object or NIL
};

// Slot `index` of a stored row; NIL past its end.
inline Value StoredSlot(const Array& row, std::size_t index) { return index < row.Size() ? row[index] : Value(); }

// The stored rows follow a column change, so that every row keeps the
// layout of the columns shown: a column inserted at the 0-based `column`
// gets a slot there holding `value(row)` (row counted from 0); a deleted
// column's slot goes.
template <typename MakeValue>
void InsertColumnSlot(const std::vector<Value>& rows, std::size_t column, MakeValue value) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Array row = rows[i].AsArray();
        row.Insert(std::min(column, row.Size()), value(i));
    }
}
void DeleteColumnSlot(const std::vector<Value>& rows, std::size_t column);

// A colour slot that paints: a number not below 0.
inline bool UsableColor(const Value& color) { return color.IsNumeric() && color.AsFloat() >= 0; }

// The colour slots a row keeps for a colour given to an insertion or an
// update: NIL keeps the stored slot (NIL for a new row). A background of
// -1 asks for the default and is kept as NIL; a text colour of -1 is kept
// as it is (both paint the default).
Value TextColorSlot(const Value& given, const Value& stored);
Value BackColorSlot(const Value& given, const Value& stored);

// The number a row shows in the row-number column: "12.".
std::string RowNumberText(int row);

// The second line of the progress window while rows are deleted one by one:
// "Deleting LVItem No : 7 (12.50%)" for row 7 of 8.
std::string DeleteProgressText(int row, int rows);
// The progress bar's position for that row: the whole percent.
int DeleteProgressPosition(int row, int rows);

}  // namespace brinsolate
