// The control events of the dialog base: each goes first to the control's
// own MEVENT_ hook, when it has one, then to the dialog's EVENT_ hook.
#include "core/boxes/message_boxes.h"
#include "platform/gui/control.h"
#include "windows/dialog/dialog_window.h"
#include "windows/dialog/optional_hook.h"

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
    CONTROL* control = oEvent.CONTROL();
    if (control && control->IsInstanceOf("EDIT"_sym)) {
        const bool gained = oEvent.GOTFOCUS();
        SendIfMethod(control, gained ? "MEVENT_SETFOCUS"_sym : "MEVENT_KILLFOCUS"_sym);
        if (!gained) CheckMandatoryField(*control);
        if (gained) EVENT_EDITSETFOCUS(control->CONTROLID());
        else EVENT_EDITKILLFOCUS(control->CONTROLID());
    }
    DIALOGWINDOW::EDITFOCUSCHANGE(oEvent);
}

// An edit that must not be left empty gets the focus back after the box.
// The box, and then the focus coming back, take the focus from the edit the
// operator moved to; no second check starts meanwhile, or two empty
// mandatory edits would throw boxes at each other for ever.
void _DIALOGWINDOW::CheckMandatoryField(CONTROL& edit) {
    if (emptyFieldBoxUp_ || !edit.IsInstanceOf("_SINGLELINEEDIT"_sym) || !AccessLogic(&edit, "NOTALLOWEMPTY"_sym) ||
        !edit.VALUE().Empty())
        return;
    emptyFieldBoxUp_ = true;
    BOXERROR(this, "This field cannot be empty !");
    edit.SETFOCUS();
    emptyFieldBoxUp_ = false;
}

void _DIALOGWINDOW::LISTBOXSELECT(CONTROLEVENT& oEvent) {
    if (CONTROL* control = oEvent.CONTROL()) {
        SendIfMethod(control, "MEVENT_SELCHANGE"_sym);
        if (control->IsInstanceOf("COMBOBOX"_sym)) EVENT_COMBOBOX(control->CONTROLID());
        else if (control->IsInstanceOf("LISTBOX"_sym)) EVENT_LISTBOX(control->CONTROLID());
    }
    DIALOGWINDOW::LISTBOXSELECT(oEvent);
}

void _DIALOGWINDOW::MONTHCALSELECTIONCHANGED(CONTROLEVENT& oEvent) {
    DIALOGWINDOW::MONTHCALSELECTIONCHANGED(oEvent);
    CONTROL* control = oEvent.CONTROL();
    if (control && control->IsInstanceOf("MONTHCALENDAR"_sym)) {
        SendIfMethod(control, "MEVENT_SELCHANGE"_sym);
        EVENT_MONTHCALENDAR(control->CONTROLID());
    }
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

// Image 5 marks the tab just selected, image 1 the tab being left.
void _DIALOGWINDOW::MarkSelectedTab(CONTROL* tabControl, int image) {
    if (tabControl && tabControl->IsAccess("SELECTEDTAB"_sym))
        SendIfMethod(tabControl, "SETTABIMAGE"_sym, {tabControl->Access("SELECTEDTAB"_sym), Value(image)});
}

}  // namespace brinsolate
