// The control events that the dialog and data-window bases pass on alike:
// first to the control's own MEVENT_ hook when it has one, then to the
// window's EVENT_ hook with the control id. `Window` is either base (a
// WINDOW with the ControlEventHooks).
#pragma once

#include "platform/gui/control.h"
#include "windows/window_base/optional_hook.h"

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
    if (!control || !control->IsInstanceOf("EDIT"_sym)) return;
    const bool gained = oEvent.GOTFOCUS();
    SendIfMethod(control, gained ? "MEVENT_SETFOCUS"_sym : "MEVENT_KILLFOCUS"_sym);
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
    SendIfMethod(control, "MEVENT_SELCHANGE"_sym);
    if (control->IsInstanceOf("COMBOBOX"_sym)) window.EVENT_COMBOBOX(control->CONTROLID());
    else if (control->IsInstanceOf("LISTBOX"_sym)) window.EVENT_LISTBOX(control->CONTROLID());
}

// The selection of a month calendar changed.
template <class Window>
void PassMonthCalSelection(Window& window, CONTROLEVENT& oEvent) {
    CONTROL* control = oEvent.CONTROL();
    if (!control || !control->IsInstanceOf("MONTHCALENDAR"_sym)) return;
    SendIfMethod(control, "MEVENT_SELCHANGE"_sym);
    window.EVENT_MONTHCALENDAR(control->CONTROLID());
}

// Image 5 marks the tab just selected, image 1 the tab being left.
void MarkSelectedTab(CONTROL* tabControl, int image);

}  // namespace brinsolate
