/*
 * Builds the extra array that ShowListViewDialog passes through INIT to POSTINIT, reads it back,
 * and reads or sets a control's visible style.
 */
#include "listviews/dialogs/dialog_extra.h"

#include "platform/gui/control.h"
#include "platform/gui/lists/list_view_column.h"

namespace brinsolate {

Array MakeListViewDialogExtra(_LISTVIEW& list, bool withColumnDefinitions) {
    Array columns;
    // Column numbers run from 1 to COLUMNCOUNT(), so the array keeps column order.
    for (int i = 1; i <= list.COLUMNCOUNT(); ++i) columns.Add(Value(ObjectRef(list.GETCOLUMN(i))));
    Array extra{Value(RefTo(&list)), Value(columns)};
    if (withColumnDefinitions) {
        Array definitions;
        for (const auto& definition : list.ACOLUMN())
            definitions.Add(Value(Array{Value(definition.name), Value(definition.caption)}));
        extra.Add(Value(definitions));
    }
    return extra;
}

ListViewDialogExtra ReadListViewDialogExtra(const Value& aExtra) {
    ListViewDialogExtra parts;
    const Array extra = aExtra.AsArray();
    // A first element that is not a _LISTVIEW leaves list null, which the dialogs check before
    // reading the list view.
    if (extra.Size() >= 1) parts.list = dynamic_cast<_LISTVIEW*>(extra[0].AsObject().get());
    if (extra.Size() >= 2) parts.columns = extra[1].AsArray();
    if (extra.Size() >= 3) parts.columnDefinitions = extra[2].AsArray();
    return parts;
}

bool HasVisibleStyle(const CONTROL& control) {
    // Reads the style bit of the control's own handle rather than asking whether it is on screen,
    // so a control hidden only through its parent still counts.
    return (::GetWindowLongPtrA(control.HANDLE(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void ShowControl(CONTROL& control, bool shown) {
    if (shown) control.SHOW();
    else control.HIDE();
}

}  // namespace brinsolate
