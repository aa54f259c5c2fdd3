// The control events of the data-window base: each goes first to the
// control's own MEVENT_ hook, when it has one, then to the window's EVENT_
// hook; list views get the framework's sorting, context-menu and row rules.
#include "platform/gui/control.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/edits/edit.h"
#include "windows/data_window/data_window.h"
#include "windows/window_base/context_menu_commands.h"
#include "windows/window_base/list_view_events.h"
#include "windows/window_base/control_contracts.h"
#include "windows/window_base/table_fill.h"

namespace brinsolate {

void _DATAWINDOW::EDITCHANGE(CONTROLEVENT& oEvent) {
    CONTROL* control = oEvent.CONTROL();
    // Only EDIT controls reach the hooks: first the control's own MEVENT_EDITCHANGE when it
    // implements ControlOwnEvents, then the window's EVENT_EDITCHANGE by control id; the base
    // handler runs for every control.
    if (dynamic_cast<EDIT*>(control)) {
        if (auto* own = dynamic_cast<ControlOwnEvents*>(control)) own->MEVENT_EDITCHANGE();
        EVENT_EDITCHANGE(control->CONTROLID());
    }
    DATAWINDOW::EDITCHANGE(oEvent);
}

void _DATAWINDOW::EDITFOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) {
    PassEditFocusChange(*this, oEvent, mandatoryFieldCheck_);
    DATAWINDOW::EDITFOCUSCHANGE(oEvent);
}

void _DATAWINDOW::LISTBOXSELECT(CONTROLEVENT& oEvent) {
    PassListBoxSelect(*this, oEvent);
    DATAWINDOW::LISTBOXSELECT(oEvent);
}

void _DATAWINDOW::MONTHCALSELECTIONCHANGED(CONTROLEVENT& oEvent) {
    // Unlike the edit and list-box events, the base handler runs first here and the hook
    // afterwards.
    DATAWINDOW::MONTHCALSELECTIONCHANGED(oEvent);
    PassMonthCalSelection(*this, oEvent);
}

void _DATAWINDOW::BUTTONCLICK(CONTROLEVENT& oEvent) {
    CONTROL* control = oEvent.CONTROL();
    const bool pushButton = dynamic_cast<PUSHBUTTON*>(control) != nullptr;
    // A hidden push button, clicked through its shortcut, is dropped before the base handler or
    // DOCLICK see it.
    if (pushButton && !control->ISVISIBLE()) return;
    DATAWINDOW::BUTTONCLICK(oEvent);
    // DOCLICK runs after the base click, and only for a push button that also implements
    // ButtonClickHook.
    if (auto* hook = dynamic_cast<ButtonClickHook*>(control); hook && pushButton) hook->DOCLICK();
}

void _DATAWINDOW::TABSELECT(CONTROLEVENT& oEvent) {
    DATAWINDOW::TABSELECT(oEvent);
    // The tab events mark the selected tab with 5 after a selection and 1 while it is changing,
    // the open- and closed-book positions _TABCONTROL uses.
    MarkSelectedTab(oEvent.CONTROL(), 5);
}

void _DATAWINDOW::TABSELECTIONCHANGING(CONTROLEVENT& oEvent) {
    DATAWINDOW::TABSELECTIONCHANGING(oEvent);
    MarkSelectedTab(oEvent.CONTROL(), 1);
}

void _DATAWINDOW::LISTVIEWCOLUMNCLICK(LISTVIEWCOLUMNCLICKEVENT& oEvent) {
    DATAWINDOW::LISTVIEWCOLUMNCLICK(oEvent);
    SortByClickedColumn(*this, oEvent);
}

void _DATAWINDOW::LISTVIEWMOUSEBUTTONDOWN(LISTVIEWMOUSEEVENT& oEvent) {
    // The last flag is TRUE only when this window is also a BrowseWindow; SYMCONTEXTCONTROL is
    // shared with MENUCOMMAND, which uses it to run the chosen command.
    PrepareListViewContextMenu(oEvent, SYMCONTEXTCONTROL, dynamic_cast<const BrowseWindow*>(this) != nullptr);
    DATAWINDOW::LISTVIEWMOUSEBUTTONDOWN(oEvent);
}

void _DATAWINDOW::LISTVIEWITEMCHANGED(LISTVIEWITEMEVENT& oEvent) {
    PassListViewItemChanged(oEvent);
    DATAWINDOW::LISTVIEWITEMCHANGED(oEvent);
}

void _DATAWINDOW::LISTVIEWITEMCHANGING(LISTVIEWITEMEVENT& oEvent) {
    // A nonzero EVENTRETURNVALUE refuses the change, and the base handler is called either way.
    if (IsChangeOfDisabledRow(oEvent)) EVENTRETURNVALUE = 1;
    DATAWINDOW::LISTVIEWITEMCHANGING(oEvent);
}

void _DATAWINDOW::MENUCOMMAND(MENUCOMMANDEVENT& oEvent) {
    DATAWINDOW::MENUCOMMAND(oEvent);
    RunContextMenuCommand(*this, oEvent, SYMCONTEXTCONTROL, ContextMenuRules::DataWindow);
}

void _DATAWINDOW::LVSHOWALLDATA(const Value& uAlias, const std::string& cOrder, FIXEDTEXT* oInfoText,
                                PROGRESSBAR* oProgressBar, const Value& uScopeKey) {
    // The fill is given LCONTINUEPROCESS and a lambda that reads WINDOWENDED() whenever it is
    // called, so an end of the window during the fill is seen then, not only at the fill's start.
    const TableFillWindow target{*this, LCONTINUEPROCESS, [this] { return WINDOWENDED(); }};
    FillListFromTable(target, uAlias, cOrder, oInfoText, oProgressBar, uScopeKey);
}

}  // namespace brinsolate
