#include "table_functions/vo_goto_list_view.h"

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/helpers/number_helpers.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/frame_stack.h"
#include "table_functions/vo_navigation.h"

namespace brinsolate {

bool VOGOTOLVEX(VOBJECT* oOwner, const LISTVIEWITEM* oRow, Symbol symColumn, bool lRetry) {
    BRI_FRAME("VOGOTOLVEX", "Func  Database");
    const Value number = oRow ? oRow->GETVALUE(symColumn) : Value();
    // A negative number is no record either: it would wrap to a huge one.
    // A plain list view's row carries the texts shown.
    const Value whole = number.IsString() ? VOVAL(number.AsString()) : number;
    const int32_t record = whole.IsNumeric() ? whole.AsLong() : 0;
    if (record <= 0) {
        BOXERROR(oOwner, "[VOGotoLVEx] Failed getting record number - ListView !" + CALLSTACK(1));
        return false;
    }
    return VOGOTONODELETE(oOwner, uint32_t(record), lRetry);
}

bool VOGOTOLV(VOBJECT* oOwner, const LISTVIEWITEM* oRow, bool lRetry) {
    return VOGOTOLVEX(oOwner, oRow, "RECNO"_sym, lRetry);
}

}  // namespace brinsolate
