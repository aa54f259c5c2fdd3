// The list events of the dialog base: context-menu preparation, sorting by
// a column, check-box state and refusing changes of disabled rows, as the
// data-window base has them, with the dialog's own exemptions.
#include "windows/dialog/dialog_window.h"
#include "windows/window_base/list_view_events.h"

namespace brinsolate {

void _DIALOGWINDOW::LISTVIEWMOUSEBUTTONDOWN(LISTVIEWMOUSEEVENT& oEvent) {
    // A browse dialog decides on its list's edit and delete items itself.
    PrepareListViewContextMenu(oEvent, SYMCONTEXTCONTROL, dynamic_cast<const BrowseWindow*>(this) != nullptr);
    DIALOGWINDOW::LISTVIEWMOUSEBUTTONDOWN(oEvent);
}

void _DIALOGWINDOW::LISTVIEWCOLUMNCLICK(LISTVIEWCOLUMNCLICKEVENT& oEvent) {
    DIALOGWINDOW::LISTVIEWCOLUMNCLICK(oEvent);
    SortByClickedColumn(*this, oEvent);
}

void _DIALOGWINDOW::LISTVIEWITEMCHANGED(LISTVIEWITEMEVENT& oEvent) {
    PassListViewItemChanged(oEvent);
    DIALOGWINDOW::LISTVIEWITEMCHANGED(oEvent);
}

void _DIALOGWINDOW::LISTVIEWITEMCHANGING(LISTVIEWITEMEVENT& oEvent) {
    // A disabled row is neither selected, focused nor ticked; the refusal
    // answers the notification at once.
    if (IsChangeOfDisabledRow(oEvent)) {
        EVENTRETURNVALUE = 1;
        return;
    }
    DIALOGWINDOW::LISTVIEWITEMCHANGING(oEvent);
}

}  // namespace brinsolate
