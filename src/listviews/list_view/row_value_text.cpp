/*
 * Stores a value in a list-view item's column and sets the text it shows: a string as it is and
 * any other value through ValueText, while a column that is no symbol is only reported.
 */
#include "listviews/list_view/row_value_text.h"

#include "core/boxes/message_boxes.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/value_text.h"

namespace brinsolate {

void SETVALUETEXT(LISTVIEWITEM& item, const Value& value, const Value& column) {
    if (!column.IsSymbol()) {
        BOXERROR(nullptr, "You don't give a symbol column name !");
        return;
    }
    item.SETVALUE(value, column.AsSymbol());
    item.SETTEXT(value.IsString() ? value.AsString() : ValueText(value), column.AsSymbol());
}

}  // namespace brinsolate
