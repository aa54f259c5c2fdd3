/*
 * Keeps each column's cell as a value plus an optional text, both looked up by the column's
 * symbol. SETTEXT overrides the text that would otherwise come from the value, and SETVALUE clears
 * that override.
 */
#include "platform/gui/lists/list_view_item.h"

#include "platform/runtime/value_text.h"

namespace brinsolate {

Value LISTVIEWITEM::GETVALUE(Symbol column) const {
    const auto cell = cells_.find(column);
    // A column with no cell yields the default Value, not an error.
    return cell == cells_.end() ? Value() : cell->second.value;
}

std::string LISTVIEWITEM::GETTEXT(Symbol column) const {
    const auto cell = cells_.find(column);
    // A cell with neither its own text nor a value, for example one made empty by SETTEXT, gives
    // an empty string.
    if (cell == cells_.end() || (!cell->second.hasText && cell->second.value.IsNil())) return {};
    if (cell->second.hasText) return cell->second.text;
    const Value& value = cell->second.value;
    // String values are returned as they are; every other kind goes through ValueText.
    return value.IsString() ? value.AsString() : ValueText(value);
}

void LISTVIEWITEM::SETTEXT(const std::string& text, Symbol column) {
    // operator[] creates the cell if it is missing, so text can be set before any value and the
    // value then stays default.
    Cell& cell = cells_[column];
    cell.text = text;
    cell.hasText = true;
}

DEFINE_CLASS(LISTVIEWITEM)
DECLARE_ACCESSES(LISTVIEWITEM, ITEMINDEX, IMAGEINDEX, OVERLAYIMAGEINDEX, STATEIMAGEINDEX, SELECTED, FOCUSED, DROPTARGET,
                 DISABLED)
DECLARE_METHODS(LISTVIEWITEM, GETVALUE, SETVALUE, GETTEXT, SETTEXT)

}  // namespace brinsolate
