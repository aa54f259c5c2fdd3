// What the list view's context menu hands its dialogs: {the list view, its
// column objects in column order} and, for the subtotal, its ACOLUMN.
#pragma once

#include "listviews/list_view/list_view.h"
#include "platform/runtime/value.h"

namespace brinsolate {

class CONTROL;

struct ListViewDialogExtra {
    _LISTVIEW* list = nullptr;
    Array columns;            // LISTVIEWCOLUMN objects
    Array columnDefinitions;  // {name, ...} per column, for the subtotal
};

// The array the context menu passes for `list` (with its ACOLUMN when asked).
Array MakeListViewDialogExtra(_LISTVIEW& list, bool withColumnDefinitions);
// The parts of such an array; a missing part stays empty.
ListViewDialogExtra ReadListViewDialogExtra(const Value& aExtra);

// Opens a list-view dialog modally over the list view's owner.
template <class Dialog>
void ShowListViewDialog(_LISTVIEW& list, bool withColumnDefinitions = false) {
    Dialog dialog;
    if (dialog.INIT(list.OWNER(), MakeListViewDialogExtra(list, withColumnDefinitions))) dialog.SHOW();
}

// TRUE while the control's own visible style is on, also before its dialog shows.
bool HasVisibleStyle(const CONTROL& control);
// Shows or hides a control by that style.
void ShowControl(CONTROL& control, bool shown);

}  // namespace brinsolate
