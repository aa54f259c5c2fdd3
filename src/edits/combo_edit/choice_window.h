// _BCOMBOEDITCHOICE: the pop-up choice window of a combo edit, a modeless
// dialog placed at its edit (below, or above when there is no room). It
// picks nothing itself: a subclass adds the content, hands the picked value
// to the edit and closes as accepted (DOCLOSE(TRUE)). It closes as not
// accepted when it loses the activation or on Cancel (Esc, a button with
// id 2). Closing posts 0x1302 to the edit, which ends the window; a window
// whose edit has gone ends itself.
//
// _DIALOGWINDOWPILIH: a plain pick dialog with the same creation and
// placement at a control: Enter ends it with 1, deactivation and Cancel
// with 0, and the focus goes back to the control (in a dialog) or to the
// owning data window (message 0x9008).
#pragma once

#include "edits/combo_edit/choice_placement.h"
#include "platform/gui/control.h"
#include "windows/dialog/dialog_window.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

// Moves `window` to its place at `control` (the placement rule of
// choice_placement.h, on the desktop's work area), without activating it.
void PlaceAtControl(HWND window, HWND control, ChoiceAlign align);

class _BCOMBOEDITCHOICE : public _DIALOGWINDOW, public ChoiceWindow {
    DECLARE_CLASS(_BCOMBOEDITCHOICE, _DIALOGWINDOW)
    // Creates the modeless dialog on `xResourceID`, owned by the window that
    // holds `oOwner`, registers as the combo edit's CHOICE and takes its
    // place. FALSE when the dialog cannot be made.
    bool INIT(CONTROL* oOwner, const RESOURCEID& xResourceID);

    // The control the window belongs to, and the window that owns the dialog.
    CONTROL* OWNER() const { return ownerControl_; }
    WINDOW* OWNERWINDOW() const { return _DIALOGWINDOW::OWNER(); }
    // No value here; subclasses give both a meaning.
    virtual Value VALUE() const { return Value(); }
    virtual void VALUE(const Value&) {}

    // Search-list mode: shown without taking the activation, and none of the
    // automatic closing happens; whoever sets it closes the window.
    bool LWINCARI = false;

    void SETPOSTOCONTROL();
    void SHOW(int kShowState = SW_SHOWNORMAL) override;
    void DEACTIVATE(EVENT& oEvent) override;
    LRESULT DISPATCH(EVENT& oEvent) override;
    // Reports the close to the edit (accepted only for the logic TRUE).
    // Answers TRUE.
    bool DOCLOSE(const Value& lAccepted = Value());

private:
    CONTROL* ownerControl_ = nullptr;
};

class _DIALOGWINDOWPILIH : public _DIALOGWINDOW, public ChoiceWindow {
    DECLARE_CLASS(_DIALOGWINDOWPILIH, _DIALOGWINDOW)
    // The dialog on `xResourceID` (modeless), owned by the window that holds
    // `oOwner`, at its place beside the control.
    bool INIT(CONTROL* oOwner, const RESOURCEID& xResourceID);

    CONTROL* OWNER() const { return ownerControl_; }
    WINDOW* OWNERWINDOW() const { return _DIALOGWINDOW::OWNER(); }

    void SETPOSTOCONTROL();
    void DEACTIVATE(EVENT& oEvent) override;
    LRESULT DISPATCH(EVENT& oEvent) override;
    // Enter in the shown dialog ends it with 1.
    bool CHECKKEYEVENT(int nMsg, int64_t nKey, int64_t xExtra) override;
    // Ends the dialog with nResult and gives the focus back. Answers TRUE.
    bool DOCLOSE(int nResult);

private:
    CONTROL* ownerControl_ = nullptr;
};

}  // namespace brinsolate
