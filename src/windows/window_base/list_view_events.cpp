/*
 * Handles the list-view events both window bases share, acting through the ListViewHooks a list
 * view may implement. Column clicks sort by the column's name, and right clicks grey or enable
 * context-menu items. Item changes pass pure tick states on and post a selection report, and
 * changes to disabled rows can be screened out.
 */
#include "windows/window_base/list_view_events.h"

#include "core/private_messages.h"
#include "platform/gui/app.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/menu.h"
#include "platform/gui/pointer.h"
#include "windows/menus/context_menu.h"
#include "windows/menus/menu_functions.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {
namespace {

constexpr UINT kUnticked = 0x1000;  // state image 1
constexpr UINT kTicked = 0x2000;    // state image 2

}  // namespace

void SortByClickedColumn(WINDOW& window, LISTVIEWCOLUMNCLICKEVENT& oEvent) {
    auto* listView = dynamic_cast<LISTVIEW*>(oEvent.CONTROL());
    auto* hooks = dynamic_cast<ListViewHooks*>(listView);
    // A control that is not a list view with ListViewHooks, or a null one, is not sorted.
    if (!hooks) return;
    const auto column = listView->GETCOLUMN(oEvent.COLUMNINDEX());
    if (!column) return;
    window.POINTER(POINTER(POINTER::kBusy));
    hooks->SORTING(column->NAMESYM());
    window.POINTER(POINTER(POINTER::kArrow));
}

void PrepareListViewContextMenu(LISTVIEWMOUSEEVENT& oEvent, Symbol& contextControl, bool keepEditAndDelete) {
    auto* listView = dynamic_cast<LISTVIEW*>(oEvent.CONTROL());
    if (!oEvent.ISRIGHTBUTTON() || !listView || !listView->CONTEXTMENU()) return;
    contextControl = listView->NAMESYM();
    MENU& menu = *listView->CONTEXTMENU();
    // Items that need rows are set from the row count, so an empty list (count 0 or less) passes
    // TRUE.
    const bool noRows = listView->ITEMCOUNT() <= 0;
    VOENABLEMENUITEM(menu.HANDLE(), 8013, noRows);
    VOENABLEMENUITEM(menu.HANDLE(), 8014, noRows);
    // An ITEMINDEX of 0 is taken as no row under the mouse.
    const bool noRowHit = oEvent.ITEMINDEX() == 0;
    const Symbol menuName = ContextMenuKind(menu);
    if (menuName == "PILIHMENU1"_sym) VOENABLEMENUITEM(menu.HANDLE(), msg::kCmdRemoveChoice, noRowHit);
    if (menuName == "LVMENU1"_sym && !keepEditAndDelete) {
        VOENABLEMENUITEM(menu.HANDLE(), msg::kCmdEdit, noRowHit);
        VOENABLEMENUITEM(menu.HANDLE(), msg::kCmdDelete, noRowHit);
    }
}

void PassListViewItemChanged(LISTVIEWITEMEVENT& oEvent) {
    const UINT state = oEvent.NEWSTATE();
    auto* hooks = dynamic_cast<ListViewHooks*>(oEvent.CONTROL());
    // Only the two pure tick states are passed on; a state that also carries selection or focus
    // bits equals neither and skips the hook.
    if (hooks && (state == kUnticked || state == kTicked))
        hooks->ITEMSTATECHANGED(oEvent.ITEMINDEX(), state == kTicked ? 2 : 1);
    // The report is posted unless the hook answers TRUE from QueueSelectionReport; a list view
    // without hooks always gets the post.
    if (!hooks || !hooks->QueueSelectionReport()) PostToQueue(oEvent.ControlHandle(), msg::kListViewItemChanged, 0, 0);
}

bool IsChangeOfDisabledRow(LISTVIEWITEMEVENT& oEvent) {
    auto* listView = dynamic_cast<LISTVIEW*>(oEvent.CONTROL());
    const auto* hooks = dynamic_cast<const ListViewHooks*>(listView);
    // A change to state 0 is never refused. Nor is any change when the list view has no hooks or
    // DISABLEITEMFOCUS answers TRUE.
    if (oEvent.NEWSTATE() == 0 || !hooks || hooks->DISABLEITEMFOCUS()) return false;
    const auto row = listView->GETITEMATTRIBUTES(oEvent.ITEMINDEX());
    // A row with no attributes counts as enabled.
    return row && row->DISABLED();
}

}  // namespace brinsolate
