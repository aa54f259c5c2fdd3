#include "windows/window_base/context_menu_commands.h"

#include "core/private_messages.h"
#include "platform/gui/lists/list_view.h"
#include "windows/window_base/optional_hook.h"

namespace brinsolate {
namespace {

void TickAllRows(LISTVIEW& listView, int stateImage) {
    for (int row = 1; row <= listView.ITEMCOUNT(); ++row) {
        if (const auto item = listView.GETITEMATTRIBUTES(row)) {
            item->STATEIMAGEINDEX(stateImage);
            listView.SETITEMATTRIBUTES(*item);
        }
    }
}

}  // namespace

void RunContextMenuCommand(WINDOW& window, MENUCOMMANDEVENT& oEvent, Symbol contextControl) {
    const unsigned id = unsigned(oEvent.ITEMID());
    // The window the menu belongs to: for a context menu, the control it was opened on.
    VOBJECT* menuWindow = oEvent.ContextControl() ? static_cast<VOBJECT*>(oEvent.ContextControl()) : &window;
    const Args context{Value(contextControl)};

    if (id == msg::kCmdAddChoice) {
        SendIfMethod(&window, "BUTTONTAMBAHPILIHAN"_sym, context);
        SendIfMethod(&window, "BTNTAMBAHPILIHAN"_sym, context);
    }
    if (id == msg::kCmdRemoveChoice) {
        SendIfMethod(&window, "BUTTONHAPUSPILIHAN"_sym, context);
        SendIfMethod(&window, "BTNHAPUSPILIHAN"_sym, context);
    }
    if ((id == msg::kCmdTickAll || id == msg::kCmdUntickAll) && !contextControl.IsNull())
        if (auto* listView = dynamic_cast<LISTVIEW*>(menuWindow)) TickAllRows(*listView, id == msg::kCmdTickAll ? 2 : 1);
    if (id >= msg::kCmdListFirst && id <= msg::kCmdListLast) {
        if (menuWindow->IsInstanceOf("_LISTVIEW"_sym)) SendIfMethod(menuWindow, "LVMENUEVENT"_sym, {Value(int(id))});
        else if (menuWindow->IsInstanceOf("_BBROWSER"_sym)) SendIfMethod(menuWindow, "MENUEVENT"_sym, {Value(int(id))});
    }
    if (id == msg::kCmdSetDefault) {
        if (menuWindow->IsInstanceOf("_COMBOBOX"_sym)) SendIfMethod(menuWindow, "COMBOBOXMENUEVENT"_sym, {Value(int(id))});
        if (menuWindow->IsInstanceOf("_CHECKBOX"_sym)) SendIfMethod(menuWindow, "SETDEFAULTVALUE"_sym);
    }
    if (id >= msg::kCmdHelpCallFirst && id <= msg::kCmdHelpCallLast)
        SendIfMethod(&window, "BUTTONHELPCALL"_sym, {Value(int(id))});
}

}  // namespace brinsolate
