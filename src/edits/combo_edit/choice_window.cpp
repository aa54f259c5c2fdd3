// The combo edit's choice window and the pick dialog: creation at a
// control, placement, and closing.
#include "edits/combo_edit/choice_window.h"

#include "core/private_messages.h"
#include "edits/combo_edit/combo_edit.h"
#include "platform/gui/app.h"

namespace brinsolate {
namespace {

// Copies the Win32 RECT field by field into the ScreenRect that ChoiceWindowPlace takes.
ScreenRect ScreenRectOf(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// Matches only a WM_COMMAND with notification code 0 and the id IDCANCEL, which is how the dialog
// manager reports Esc.
bool IsCancelCommand(const EVENT& e) {
    return e.MESSAGE() == WM_COMMAND && HIWORD(e.WPARAM()) == 0 && LOWORD(e.WPARAM()) == IDCANCEL;
}

}  // namespace

void PlaceAtControl(HWND window, HWND control, ChoiceAlign align) {
    RECT controlRect{}, workArea{}, own{};
    ::GetWindowRect(control, &controlRect);
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    ::GetWindowRect(window, &own);
    // Width and height come from the window's current rectangle, and SWP_NOSIZE keeps them, so
    // only the position changes.
    const ScreenPoint place = ChoiceWindowPlace(ScreenRectOf(controlRect), ScreenRectOf(workArea), own.right - own.left,
                                                own.bottom - own.top, align);
    ::SetWindowPos(window, HWND_TOP, int(place.x), int(place.y), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

// --- _BCOMBOEDITCHOICE -----------------------------------------------------------

bool _BCOMBOEDITCHOICE::INIT(CONTROL* oOwner, const RESOURCEID& xResourceID) {
    // Reset before creation, so a new window starts with its automatic closing in force.
    LWINCARI = false;
    ownerControl_ = oOwner;
    // The dialog is owned by the window that holds the control, not by the control; a null oOwner
    // gives an unowned dialog that is never placed.
    if (!_DIALOGWINDOW::INIT(oOwner ? oOwner->OWNER() : nullptr, xResourceID, false)) return false;
    // Only a combo edit learns of its window through CHOICE; other controls skip this step.
    if (auto* comboEdit = dynamic_cast<_BCOMBOEDIT*>(oOwner)) comboEdit->CHOICE(this);
    SETPOSTOCONTROL();
    return true;
}

void _BCOMBOEDITCHOICE::SETPOSTOCONTROL() {
    if (ownerControl_ && ownerControl_->HANDLE())
        PlaceAtControl(HANDLE(), ownerControl_->HANDLE(), ChoiceAlign::ComboChoice);
}

void _BCOMBOEDITCHOICE::SHOW(int kShowState) {
    // In search-list mode any requested show state is replaced, so the window shows without taking
    // the activation.
    if (LWINCARI) kShowState = SW_SHOWNOACTIVATE;
    // The window is placed again on every show, because the control may have moved since INIT.
    SETPOSTOCONTROL();
    _DIALOGWINDOW::SHOW(kShowState);
}

void _BCOMBOEDITCHOICE::DEACTIVATE(EVENT& oEvent) {
    // Losing the activation closes the window as not accepted, because the default Value is not
    // the logic TRUE.
    if (!LWINCARI) DOCLOSE();
    _DIALOGWINDOW::DEACTIVATE(oEvent);
}

LRESULT _BCOMBOEDITCHOICE::DISPATCH(EVENT& oEvent) {
    // In search-list mode, Cancel goes on to the base dialog's handling.
    if (IsCancelCommand(oEvent) && !LWINCARI) {
        DOCLOSE();
        return 0;
    }
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

bool _BCOMBOEDITCHOICE::DOCLOSE(const Value& lAccepted) {
    // A window already ending (its own end deactivates it) reports nothing more.
    if (LWINCARI || DIALOGENDED()) return true;
    // While the edit lives, the window does not end itself: the posted report is handled after the
    // current message, and the edit ends the window then.
    HWND control = ownerControl_ ? ownerControl_->HANDLE() : nullptr;
    if (control && ::IsWindow(control)) {
        // Only the logic TRUE counts as accepted; a number 1 or an empty Value posts 0.
        const bool accepted = lAccepted.IsLogic() && lAccepted.AsLogic();
        PostToQueue(control, msg::kComboEditChoiceClosed, accepted ? 1 : 0, 0);
    } else {
        // With no live edit to receive the report, the window ends itself.
        ENDDIALOG();
    }
    return true;
}

// --- _DIALOGWINDOWPILIH ------------------------------------------------------------

bool _DIALOGWINDOWPILIH::INIT(CONTROL* oOwner, const RESOURCEID& xResourceID) {
    // There is no search-list mode here, so deactivation and Cancel always close the dialog.
    ownerControl_ = oOwner;
    if (!_DIALOGWINDOW::INIT(oOwner ? oOwner->OWNER() : nullptr, xResourceID, false)) return false;
    SETPOSTOCONTROL();
    return true;
}

void _DIALOGWINDOWPILIH::SETPOSTOCONTROL() {
    if (ownerControl_ && ownerControl_->HANDLE())
        PlaceAtControl(HANDLE(), ownerControl_->HANDLE(), ChoiceAlign::PickDialog);
}

void _DIALOGWINDOWPILIH::DEACTIVATE(EVENT& oEvent) {
    DOCLOSE(0);
    _DIALOGWINDOW::DEACTIVATE(oEvent);
}

LRESULT _DIALOGWINDOWPILIH::DISPATCH(EVENT& oEvent) {
    if (IsCancelCommand(oEvent)) {
        DOCLOSE(0);
        return 0;
    }
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

bool _DIALOGWINDOWPILIH::CHECKKEYEVENT(int nMsg, int64_t nKey, int64_t xExtra) {
    // The dialog must be shown, so an Enter that reaches it while hidden goes to the base
    // handling.
    if (SHOWN() && nMsg == WM_KEYDOWN && nKey == VK_RETURN) {
        DOCLOSE(1);
        return true;
    }
    return _DIALOGWINDOW::CHECKKEYEVENT(nMsg, nKey, xExtra);
}

bool _DIALOGWINDOWPILIH::DOCLOSE(int nResult) {
    // Ending deactivates the dialog: that second close must not change the result.
    if (DIALOGENDED()) return true;
    // Ending first matters: it deactivates the dialog, which calls DOCLOSE again, and the
    // DIALOGENDED check above stops that second call.
    ENDDIALOG(nResult);
    // When a dialog owns this window, the focus goes straight back to the control; any other owner
    // is told through a posted message instead.
    if (dynamic_cast<DIALOGWINDOW*>(OWNERWINDOW())) {
        if (ownerControl_ && ::IsWindow(ownerControl_->HANDLE())) ::SetFocus(ownerControl_->HANDLE());
    } else if (WINDOW* owner = OWNERWINDOW(); owner && owner->HANDLE()) {
        PostToQueue(owner->HANDLE(), msg::kPickWindowClosed, 0, 0);
    }
    return true;
}

DEFINE_CLASS(_BCOMBOEDITCHOICE)
DEFINE_CLASS(_DIALOGWINDOWPILIH)

}  // namespace brinsolate
