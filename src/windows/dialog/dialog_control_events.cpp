// The control events of the dialog base: each goes first to the control's
// own MEVENT_ hook, when it has one, then to the dialog's EVENT_ hook.
#include "platform/gui/control.h"
#include "windows/dialog/dialog_window.h"
#include "windows/window_base/context_menu_commands.h"
#include "windows/window_base/control_events.h"
#include "windows/window_base/optional_hook.h"

namespace brinsolate {

void _DIALOGWINDOW::EDITCHANGE(CONTROLEVENT& oEvent) {
    CONTROL* control = oEvent.CONTROL();
    if (control && control->IsInstanceOf("EDIT"_sym)) {
        SendIfMethod(control, "MEVENT_EDITCHANGE"_sym);
        if (SHOWN() && !DIALOGENDED() && EDITCHANGEEVENT) SendIfMethod(control, "CHECKAUTOWORDS"_sym);
        EVENT_EDITCHANGE(control->CONTROLID());
    }
    DIALOGWINDOW::EDITCHANGE(oEvent);
}

void _DIALOGWINDOW::EDITFOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) {
    PassEditFocusChange(*this, oEvent, mandatoryFieldCheck_);
    DIALOGWINDOW::EDITFOCUSCHANGE(oEvent);
}

void _DIALOGWINDOW::LISTBOXSELECT(CONTROLEVENT& oEvent) {
    PassListBoxSelect(*this, oEvent);
    DIALOGWINDOW::LISTBOXSELECT(oEvent);
}

void _DIALOGWINDOW::MONTHCALSELECTIONCHANGED(CONTROLEVENT& oEvent) {
    DIALOGWINDOW::MONTHCALSELECTIONCHANGED(oEvent);
    PassMonthCalSelection(*this, oEvent);
}

void _DIALOGWINDOW::BUTTONCLICK(CONTROLEVENT& oEvent) {
    DIALOGWINDOW::BUTTONCLICK(oEvent);
    CONTROL* control = oEvent.CONTROL();
    if (control && control->IsInstanceOf("PUSHBUTTON"_sym)) {
        SendIfMethod(control, "DOCLICK"_sym);
        BUTTONSCLICK(oEvent.NAMESYM());
    }
}

void _DIALOGWINDOW::HORIZONTALSPIN(SPINNEREVENT& oEvent) {
    DIALOGWINDOW::HORIZONTALSPIN(oEvent);
    SendIfMethod(oEvent.SPINNER(), "MEVENT_SPINNER"_sym, {Value(RefTo(&oEvent))});
}

void _DIALOGWINDOW::TABSELECT(CONTROLEVENT& oEvent) {
    DIALOGWINDOW::TABSELECT(oEvent);
    MarkSelectedTab(oEvent.CONTROL(), 5);
}

void _DIALOGWINDOW::TABSELECTIONCHANGING(CONTROLEVENT& oEvent) {
    DIALOGWINDOW::TABSELECTIONCHANGING(oEvent);
    MarkSelectedTab(oEvent.CONTROL(), 1);
}

void _DIALOGWINDOW::MENUCOMMAND(MENUCOMMANDEVENT& oEvent) {
    DIALOGWINDOW::MENUCOMMAND(oEvent);
    RunContextMenuCommand(*this, oEvent, SYMCONTEXTCONTROL, ContextMenuRules::Dialog);
}

}  // namespace brinsolate
