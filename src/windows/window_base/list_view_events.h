// The list-view events that the dialog and data-window bases handle alike:
// sorting by a clicked column, preparing a list view's context menu, passing
// on item changes, and refusing changes to disabled rows.
#pragma once

#include "platform/gui/window.h"

namespace brinsolate {

// Sorts a framework list view by the clicked column, under the busy pointer.
void SortByClickedColumn(WINDOW& window, LISTVIEWCOLUMNCLICKEVENT& oEvent);

// A right click on a list view that has a context menu: remembers the list
// view's name in `contextControl` and greys what needs rows (8013, 8014) or
// a row under the mouse (2370 of the pick menu; 15150 and 15151 of LVMENU1
// unless `keepEditAndDelete`).
void PrepareListViewContextMenu(LISTVIEWMOUSEEVENT& oEvent, Symbol& contextControl, bool keepEditAndDelete);

// A row changed: a new check state goes to the list view's ITEMSTATECHANGED,
// then the list view is told to take up its selection (message 0x900B).
void PassListViewItemChanged(LISTVIEWITEMEVENT& oEvent);

// TRUE when the change would select, focus or tick a disabled row of a
// framework list view that does not let disabled rows take the focus.
bool IsChangeOfDisabledRow(LISTVIEWITEMEVENT& oEvent);

}  // namespace brinsolate
