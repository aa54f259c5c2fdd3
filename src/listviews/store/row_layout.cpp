/*
 * Helpers for the row store's layout: removing a column's slot from every row, choosing colour
 * slots, and the text and position of the deletion progress.
 */
#include "listviews/store/row_layout.h"

#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// This is the share of rows still ahead: row 7 of 8 gives 12.5, and no rows give 0.
double DonePercent(int row, int rows) { return rows > 0 ? double(rows - row) / rows * 100 : 0; }

}  // namespace

void DeleteColumnSlot(const std::vector<Value>& rows, std::size_t column) {
    for (const Value& stored : rows) {
        Array row = stored.AsArray();
        if (column < row.Size()) row.Delete(column);
    }
}

Value TextColorSlot(const Value& given, const Value& stored) { return given.IsNil() ? stored : given; }

Value BackColorSlot(const Value& given, const Value& stored) {
    if (given.IsNil()) return stored;
    return given.IsNumeric() && given == Value(-1) ? Value() : given;
}

std::string RowNumberText(int row) { return std::to_string(row) + "."; }

std::string DeleteProgressText(int row, int rows) {
    std::string shown = FormatPicture(Value::Float(DonePercent(row, rows), 2), "999.99%");
    // The picture pads the number to its width, and dropping the leading spaces makes it show as
    // "12.50%".
    shown.erase(0, shown.find_first_not_of(' '));
    return "Deleting LVItem No : " + std::to_string(row) + " (" + shown + ")";
}

int DeleteProgressPosition(int row, int rows) { return int(DonePercent(row, rows)); }

}  // namespace brinsolate
