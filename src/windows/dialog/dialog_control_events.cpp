// The control events of the dialog base: each goes first to the control's
// own MEVENT_ hook, when it has one, then to the dialog's EVENT_ hook.
#include "platform/gui/control.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/controls/vertical_spinner.h"
#include "platform/gui/edits/edit.h"
#include "windows/dialog/dialog_window.h"
#include "windows/window_base/context_menu_commands.h"
#include "windows/window_base/control_events.h"

namespace brinsolate {

// Only EDIT controls reach the hooks, in a fixed order: the control's own MEVENT_EDITCHANGE, then
// auto-completion, then the dialog's EVENT_EDITCHANGE with the control id. The base handler runs
// last for every control.
void _DIALOGWINDOW::EDITCHANGE(CONTROLEVENT& oEvent) {
    CONTROL* control = oEvent.CONTROL();
    if (dynamic_cast<EDIT*>(control)) {
        if (auto* own = dynamic_cast<ControlOwnEvents*>(control)) own->MEVENT_EDITCHANGE();
        // Auto-completion is skipped before SHOW, after ENDDIALOG, and while EDITCHANGEEVENT is
        // cleared.
        if (auto* edit = dynamic_cast<SingleLineEditHooks*>(control);
            edit && SHOWN() && !DIALOGENDED() && EDITCHANGEEVENT)
            edit->CHECKAUTOWORDS();
        EVENT_EDITCHANGE(control->CONTROLID());
    }
    DIALOGWINDOW::EDITCHANGE(oEvent);
}

// The dialog's own mandatoryFieldCheck_ goes along, so the empty-field check works on state kept
// per dialog; it runs before the base handler.
void _DIALOGWINDOW::EDITFOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) {
    PassEditFocusChange(*this, oEvent, mandatoryFieldCheck_);
    DIALOGWINDOW::EDITFOCUSCHANGE(oEvent);
}

void _DIALOGWINDOW::LISTBOXSELECT(CONTROLEVENT& oEvent) {
    PassListBoxSelect(*this, oEvent);
    DIALOGWINDOW::LISTBOXSELECT(oEvent);
}

// Unlike the list box selection, the base handler runs here before the dialog's hooks.
void _DIALOGWINDOW::MONTHCALSELECTIONCHANGED(CONTROLEVENT& oEvent) {
    DIALOGWINDOW::MONTHCALSELECTIONCHANGED(oEvent);
    PassMonthCalSelection(*this, oEvent);
}

// Only push buttons go on: the button's own DOCLICK runs before the dialog hears the click by the
// button's name symbol.
void _DIALOGWINDOW::BUTTONCLICK(CONTROLEVENT& oEvent) {
    DIALOGWINDOW::BUTTONCLICK(oEvent);
    CONTROL* control = oEvent.CONTROL();
    if (dynamic_cast<PUSHBUTTON*>(control)) {
        if (auto* hook = dynamic_cast<ButtonClickHook*>(control)) hook->DOCLICK();
        BUTTONSCLICK(oEvent.NAMESYM());
    }
}

// Only a VERTICALSPINNER's MEVENT_SPINNER hears the event, after the base handler.
void _DIALOGWINDOW::HORIZONTALSPIN(SPINNEREVENT& oEvent) {
    DIALOGWINDOW::HORIZONTALSPIN(oEvent);
    if (auto* spinner = dynamic_cast<VERTICALSPINNER*>(oEvent.SPINNER())) spinner->MEVENT_SPINNER(oEvent);
}

// TABSELECT passes 5 to MarkSelectedTab and TABSELECTIONCHANGING passes 1, each after the base
// handler.
void _DIALOGWINDOW::TABSELECT(CONTROLEVENT& oEvent) {
    DIALOGWINDOW::TABSELECT(oEvent);
    MarkSelectedTab(oEvent.CONTROL(), 5);
}

void _DIALOGWINDOW::TABSELECTIONCHANGING(CONTROLEVENT& oEvent) {
    DIALOGWINDOW::TABSELECTIONCHANGING(oEvent);
    MarkSelectedTab(oEvent.CONTROL(), 1);
}

// SYMCONTEXTCONTROL, the control whose context menu was opened last, tells the command which
// control it belongs to.
void _DIALOGWINDOW::MENUCOMMAND(MENUCOMMANDEVENT& oEvent) {
    DIALOGWINDOW::MENUCOMMAND(oEvent);
    RunContextMenuCommand(*this, oEvent, SYMCONTEXTCONTROL, ContextMenuRules::Dialog);
}

}  // namespace brinsolate
