#include "windows/window_base/context_menu_commands.h"

#include <iterator>

#include "core/private_messages.h"
#include "platform/gui/lists/list_view.h"
#include "windows/window_base/optional_hook.h"

namespace brinsolate {
namespace {

// The rich edit's commands 9201 to 9206, in the order of their ids.
constexpr const char* kRichEditCommands[] = {"MENUSETFONT",     "MENUSETTEXTCOLOR", "MENUALIGNLEFT",
                                             "MENUALIGNCENTER", "MENUALIGNRIGHT",   "MENUPASTE"};
static_assert(std::size(kRichEditCommands) == msg::kCmdRichEditLast - msg::kCmdRichEditFirst + 1);

void TickAllRows(LISTVIEW& listView, int stateImage) {
    for (int row = 1; row <= listView.ITEMCOUNT(); ++row) {
        if (const auto item = listView.GETITEMATTRIBUTES(row)) {
            item->STATEIMAGEINDEX(stateImage);
            listView.SETITEMATTRIBUTES(*item);
        }
    }
}

// 2369 adds a choice to the pick list, 2370 removes one.
void RunPickCommand(WINDOW& window, bool add, Symbol contextControl, ContextMenuRules rules) {
    const Symbol hook = add ? "BUTTONTAMBAHPILIHAN"_sym : "BUTTONHAPUSPILIHAN"_sym;
    const Symbol shortHook = add ? "BTNTAMBAHPILIHAN"_sym : "BTNHAPUSPILIHAN"_sym;
    const Value control(contextControl);
    if (rules == ContextMenuRules::Dialog) {
        window.BUTTONSCLICK(hook, control);
        window.BUTTONSCLICK(shortHook, control);
    }
    SendIfMethod(&window, hook, {control});
    SendIfMethod(&window, shortHook, {control});
}

// 15152 ticks every row, 15153 unticks them.
void RunTickCommand(VOBJECT& menuWindow, bool tick, Symbol contextControl, ContextMenuRules rules) {
    if (rules == ContextMenuRules::Dialog) {
        if (menuWindow.IsInstanceOf("LISTVIEW"_sym) || menuWindow.IsInstanceOf("_BBROWSER"_sym))
            SendIfMethod(&menuWindow, tick ? "CHECKALL"_sym : "UNCHECKALL"_sym);
    } else if (!contextControl.IsNull()) {
        if (auto* listView = dynamic_cast<LISTVIEW*>(&menuWindow)) TickAllRows(*listView, tick ? 2 : 1);
    }
}

// 8001 to 8014: the commands of a list view's, grid's or fixed text's own menu.
void RunListCommand(VOBJECT& menuWindow, unsigned id, ContextMenuRules rules) {
    const Args item{Value(int(id))};
    if (menuWindow.IsInstanceOf("_LISTVIEW"_sym)) SendIfMethod(&menuWindow, "LVMENUEVENT"_sym, item);
    else if (menuWindow.IsInstanceOf("_BBROWSER"_sym)) SendIfMethod(&menuWindow, "MENUEVENT"_sym, item);
    if (rules == ContextMenuRules::Dialog && menuWindow.IsInstanceOf("_FIXEDTEXTSETFONT"_sym))
        SendIfMethod(&menuWindow, "MENUEVENT"_sym, item);
}

// 8001 makes a combo box's or check box's value its remembered default, 8002 resets it.
void RunDefaultValueCommand(VOBJECT& menuWindow, unsigned id) {
    const bool set = id == msg::kCmdSetDefault;
    if (menuWindow.IsInstanceOf("_COMBOBOX"_sym)) SendIfMethod(&menuWindow, "COMBOBOXMENUEVENT"_sym, {Value(int(id))});
    if (menuWindow.IsInstanceOf("_CHECKBOX"_sym))
        SendIfMethod(&menuWindow, set ? "SETDEFAULTVALUE"_sym : "RESETDEFAULTVALUE"_sym);
}

}  // namespace

void RunContextMenuCommand(WINDOW& window, MENUCOMMANDEVENT& oEvent, Symbol contextControl, ContextMenuRules rules) {
    const unsigned id = unsigned(oEvent.ITEMID());
    const bool dialog = rules == ContextMenuRules::Dialog;
    // The window the menu belongs to: for a context menu, the control it was opened on.
    VOBJECT& menuWindow = oEvent.ContextControl() ? *static_cast<VOBJECT*>(oEvent.ContextControl()) : window;

    if (id == msg::kCmdAddChoice || id == msg::kCmdRemoveChoice)
        RunPickCommand(window, id == msg::kCmdAddChoice, contextControl, rules);
    if (id == msg::kCmdTickAll || id == msg::kCmdUntickAll)
        RunTickCommand(menuWindow, id == msg::kCmdTickAll, contextControl, rules);
    if (id >= msg::kCmdListFirst && id <= msg::kCmdListLast) RunListCommand(menuWindow, id, rules);
    // Tested after the list row: 8001 on a list view goes there too.
    if (id == msg::kCmdSetDefault || (dialog && id == msg::kCmdResetDefault)) RunDefaultValueCommand(menuWindow, id);
    if (dialog && id >= msg::kCmdRichEditFirst && id <= msg::kCmdRichEditLast && menuWindow.IsInstanceOf("_RICHEDIT"_sym))
        SendIfMethod(&menuWindow, Symbol(kRichEditCommands[id - msg::kCmdRichEditFirst]));
    if (id >= msg::kCmdHelpCallFirst && id <= msg::kCmdHelpCallLast)
        SendIfMethod(&window, "BUTTONHELPCALL"_sym, {Value(int(id))});
}

}  // namespace brinsolate
