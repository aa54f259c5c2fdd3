/*
 * Fills the calculation combo box from kColumnCalculations as {text, kind} pairs, so its value is
 * the kind, and starts on kind 3.
 */
#include "listviews/dialogs/column_todo_box.h"

#include "listviews/dialogs/column_calculation.h"

namespace brinsolate {

_CBCOLUMNTODO::_CBCOLUMNTODO(WINDOW* oOwner, int xID) : _COMBOBOX(oOwner, xID) {
    Array entries;
    for (const ColumnCalculationEntry& entry : kColumnCalculations)
        entries.Add(Value(Array{Value(entry.text), Value(entry.kind)}));
    FILLUSING(entries);
    VALUE(Value(kColumnCalculationStart));
}

DEFINE_CLASS(_CBCOLUMNTODO)

}  // namespace brinsolate
