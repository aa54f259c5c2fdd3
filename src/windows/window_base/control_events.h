// The control events that the dialog and data-window bases pass on alike:
// first to the control's own MEVENT_ hook when it has one, then to the
// window's EVENT_ hook with the control id. `Window` is either base (a
// WINDOW with the ControlEventHooks).
#pragma once

#include "platform/gui/control.h"
#include "platform/gui/controls/month_calendar.h"
#include "platform/gui/edits/edit.h"
#include "platform/gui/lists/combo_box.h"
#include "platform/gui/lists/list_box.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

// The hooks both bases offer their subclasses, each called with the id of
// the control concerned; the base ones do nothing.
class ControlEventHooks {
public:
    virtual ~ControlEventHooks() = default;
    virtual void EVENT_EDITCHANGE(int nControlID) {}
    virtual void EVENT_EDITSETFOCUS(int nControlID) {}
    virtual void EVENT_EDITKILLFOCUS(int nControlID) {}
    virtual void EVENT_COMBOBOX(int nControlID) {}
    virtual void EVENT_LISTBOX(int nControlID) {}
    virtual void EVENT_CHECKBOX(int nControlID) {}
    virtual void EVENT_RADIOBUTTON(int nControlID) {}
    virtual void EVENT_MONTHCALENDAR(int nControlID) {}
    // A framework list box was pressed (WM_LBUTTONDOWN or WM_RBUTTONDOWN).
    virtual void LISTBOXMOUSEBUTTONDOWN(CONTROL* oListBox, int nMessage) {}
};

// The empty-field check of the edits that must not be left empty: the box
// "This field cannot be empty !" over the window, then the focus back to
// the edit. While its box is up no second check starts, or two empty
// mandatory edits would take the focus from each other with boxes for ever.
class MandatoryFieldCheck {
public:
    void Check(WINDOW& window, CONTROL& edit);

private:
    bool boxUp_ = false;
};

// An edit gained or lost the focus.
template <class Window>
void PassEditFocusChange(Window& window, FOCUSCHANGEEVENT& oEvent, MandatoryFieldCheck& check) {
    CONTROL* control = oEvent.CONTROL();
    if (!dynamic_cast<EDIT*>(control)) return;
    const bool gained = oEvent.GOTFOCUS();
    if (auto* own = dynamic_cast<ControlOwnEvents*>(control)) gained ? own->MEVENT_SETFOCUS() : own->MEVENT_KILLFOCUS();
    if (gained) {
        window.EVENT_EDITSETFOCUS(control->CONTROLID());
    } else {
        check.Check(window, *control);
        window.EVENT_EDITKILLFOCUS(control->CONTROLID());
    }
}

// The selection of a list box or combo box changed.
template <class Window>
void PassListBoxSelect(Window& window, CONTROLEVENT& oEvent) {
    CONTROL* control = oEvent.CONTROL();
    if (!control) return;
    if (auto* own = dynamic_cast<ControlOwnEvents*>(control)) own->MEVENT_SELCHANGE();
    if (dynamic_cast<COMBOBOX*>(control)) window.EVENT_COMBOBOX(control->CONTROLID());
    else if (dynamic_cast<LISTBOX*>(control)) window.EVENT_LISTBOX(control->CONTROLID());
}

// The selection of a month calendar changed.
template <class Window>
void PassMonthCalSelection(Window& window, CONTROLEVENT& oEvent) {
    CONTROL* control = oEvent.CONTROL();
    if (!dynamic_cast<MONTHCALENDAR*>(control)) return;
    if (auto* own = dynamic_cast<ControlOwnEvents*>(control)) own->MEVENT_SELCHANGE();
    window.EVENT_MONTHCALENDAR(control->CONTROLID());
}

// Image 5 marks the tab just selected, image 1 the tab being left.
void MarkSelectedTab(CONTROL* tabControl, int image);

}  // namespace brinsolate
