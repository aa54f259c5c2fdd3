#include "windows/window_base/context_menu_commands.h"

#include "core/private_messages.h"
#include "platform/gui/lists/list_view.h"
#include "windows/window_base/control_contracts.h"
#include "windows/window_base/optional_hook.h"

namespace brinsolate {
namespace {

// 2369 adds a choice to the pick list, 2370 removes one: the window's
// handlers of those names, as its buttons would call them.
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
        if (auto* rows = dynamic_cast<TickAllRows*>(&menuWindow)) tick ? rows->CHECKALL() : rows->UNCHECKALL();
    } else if (!contextControl.IsNull()) {
        if (auto* listView = dynamic_cast<LISTVIEW*>(&menuWindow)) listView->SetEveryStateImage(tick ? 2 : 1);
    }
}

// 8001 to 8014: the commands of a list view's, grid's or fixed text's own menu.
void RunListCommand(VOBJECT& menuWindow, unsigned id, ContextMenuRules rules) {
    const int item = int(id);
    if (auto* listView = dynamic_cast<ListViewHooks*>(&menuWindow)) listView->LVMENUEVENT(item);
    else if (auto* grid = dynamic_cast<GridMenuHooks*>(&menuWindow)) grid->MENUEVENT(item);
    if (rules == ContextMenuRules::Dialog)
        if (auto* text = dynamic_cast<FontTextMenuHooks*>(&menuWindow)) text->MENUEVENT(item);
}

// 8001 makes a combo box's or check box's value its remembered default, 8002 resets it.
void RunDefaultValueCommand(VOBJECT& menuWindow, unsigned id) {
    if (auto* comboBox = dynamic_cast<ComboBoxMenuHooks*>(&menuWindow)) comboBox->COMBOBOXMENUEVENT(int(id));
    if (auto* checkBox = dynamic_cast<DefaultValueHooks*>(&menuWindow))
        id == msg::kCmdSetDefault ? checkBox->SETDEFAULTVALUE() : checkBox->RESETDEFAULTVALUE();
}

// 9201 to 9206 on a rich edit.
void RunRichEditCommand(RichEditMenuHooks& richEdit, unsigned id) {
    switch (id - msg::kCmdRichEditFirst) {
        case 0: richEdit.MENUSETFONT(); break;
        case 1: richEdit.MENUSETTEXTCOLOR(); break;
        case 2: richEdit.MENUALIGNLEFT(); break;
        case 3: richEdit.MENUALIGNCENTER(); break;
        case 4: richEdit.MENUALIGNRIGHT(); break;
        case 5: richEdit.MENUPASTE(); break;
    }
}
static_assert(msg::kCmdRichEditLast - msg::kCmdRichEditFirst == 5);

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
    if (dialog && id >= msg::kCmdRichEditFirst && id <= msg::kCmdRichEditLast)
        if (auto* richEdit = dynamic_cast<RichEditMenuHooks*>(&menuWindow)) RunRichEditCommand(*richEdit, id);
    // The window's help handler, by its button name.
    if (id >= msg::kCmdHelpCallFirst && id <= msg::kCmdHelpCallLast)
        SendIfMethod(&window, "BUTTONHELPCALL"_sym, {Value(int(id))});
}

}  // namespace brinsolate
