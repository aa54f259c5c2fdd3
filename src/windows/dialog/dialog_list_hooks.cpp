// The list events of the dialog base: context-menu preparation, sorting by
// a column, check-box state, refusing changes of disabled rows, and the
// default answers of the owner hooks a framework list view calls.
#include "core/private_messages.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/menu.h"
#include "platform/gui/pointer.h"
#include "windows/dialog/dialog_window.h"
#include "windows/menus/menu_functions.h"
#include "windows/window_base/optional_hook.h"

namespace brinsolate {
namespace {

constexpr UINT kStateUnticked = 0x1000;  // state image 1
constexpr UINT kStateTicked = 0x2000;    // state image 2
constexpr UINT kCmdFindItem = 8013;      // list-view menu items that need rows
constexpr UINT kCmdExport = 8014;

Symbol MenuName(MENU& menu) { return menu.IsAccess("NAMESYM"_sym) ? menu.Access("NAMESYM"_sym).AsSymbol() : Symbol(); }

}  // namespace

void _DIALOGWINDOW::LISTVIEWMOUSEBUTTONDOWN(LISTVIEWMOUSEEVENT& oEvent) {
    auto* listView = dynamic_cast<LISTVIEW*>(oEvent.CONTROL());
    if (oEvent.ISRIGHTBUTTON() && listView && listView->CONTEXTMENU()) {
        SYMCONTEXTCONTROL = listView->NAMESYM();
        class MENU& menu = *listView->CONTEXTMENU();
        const bool empty = listView->ITEMCOUNT() <= 0;
        VOENABLEMENUITEM(menu.HANDLE(), kCmdFindItem, empty);
        VOENABLEMENUITEM(menu.HANDLE(), kCmdExport, empty);
        const bool noRow = oEvent.ITEMINDEX() == 0;
        const Symbol name = MenuName(menu);
        if (name == "PILIHMENU1"_sym) VOENABLEMENUITEM(menu.HANDLE(), msg::kCmdRemoveChoice, noRow);
        if (name == "LVMENU1"_sym && !IsInstanceOf("_DWBROWSER"_sym)) {
            VOENABLEMENUITEM(menu.HANDLE(), msg::kCmdEdit, noRow);
            VOENABLEMENUITEM(menu.HANDLE(), msg::kCmdDelete, noRow);
        }
    }
    DIALOGWINDOW::LISTVIEWMOUSEBUTTONDOWN(oEvent);
}

void _DIALOGWINDOW::LISTVIEWCOLUMNCLICK(LISTVIEWCOLUMNCLICKEVENT& oEvent) {
    DIALOGWINDOW::LISTVIEWCOLUMNCLICK(oEvent);
    auto* listView = dynamic_cast<LISTVIEW*>(oEvent.CONTROL());
    if (!listView || !listView->IsInstanceOf("_LISTVIEW"_sym)) return;
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    if (const auto column = listView->GETCOLUMN(oEvent.COLUMNINDEX()))
        SendIfMethod(listView, "SORTING"_sym, {Value(column->NAMESYM())});
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
}

void _DIALOGWINDOW::LISTVIEWITEMCHANGED(LISTVIEWITEMEVENT& oEvent) {
    if (CONTROL* control = oEvent.CONTROL()) {
        const UINT state = oEvent.NEWSTATE();
        if (state == kStateUnticked || state == kStateTicked)
            SendIfMethod(control, "ITEMSTATECHANGED"_sym, {Value(oEvent.ITEMINDEX()), Value(state == kStateTicked ? 2 : 1)});
        // The list view takes up its new selection from the queue.
        ::PostMessageA(control->HANDLE(), msg::kListViewItemChanged, 0, 0);
    }
    DIALOGWINDOW::LISTVIEWITEMCHANGED(oEvent);
}

void _DIALOGWINDOW::LISTVIEWITEMCHANGING(LISTVIEWITEMEVENT& oEvent) {
    auto* listView = dynamic_cast<LISTVIEW*>(oEvent.CONTROL());
    if (oEvent.NEWSTATE() != 0 && listView && listView->IsInstanceOf("_LISTVIEW"_sym) &&
        !AccessLogic(listView, "DISABLEITEMFOCUS"_sym)) {
        // A disabled row is neither selected, focused nor ticked.
        if (const auto row = listView->GETITEMATTRIBUTES(oEvent.ITEMINDEX()); row && row->DISABLED()) {
            EVENTRETURNVALUE = 1;
            return;
        }
    }
    DIALOGWINDOW::LISTVIEWITEMCHANGING(oEvent);
}

}  // namespace brinsolate
