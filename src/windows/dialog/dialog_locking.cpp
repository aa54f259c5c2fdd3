// Locking the whole dialog during work (ITEMDISABLE / ITEMENABLE), undoing
// exactly what was changed, and making every control read-only.
#include <algorithm>

#include "platform/gui/control.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/edits/edit.h"
#include "platform/gui/pointer.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {
namespace {

// The edit and choice controls that ITEMDISABLE makes read-only.
bool IsEditOrChoice(const CONTROL& control) {
    // Any control that is an EDIT or implements LockableChoice counts; push buttons are handled
    // apart.
    return dynamic_cast<const EDIT*>(&control) || dynamic_cast<const LockableChoice*>(&control);
}

bool IsPushButton(const CONTROL& control) { return dynamic_cast<const PUSHBUTTON*>(&control) != nullptr; }

}  // namespace

// Works on the AMYCONTROLS cache as it stands and does not fill it, so before GETALLCONTROLS has
// run only the Close item is locked.
void _DIALOGWINDOW::ITEMDISABLE() {
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    AITEMDISABLED.clear();
    for (CONTROL* control : AMYCONTROLS) {
        if (IsEditOrChoice(*control)) {
            // Edits already read-only and buttons already disabled are not recorded, so ITEMENABLE
            // leaves them as they were.
            if (control->READONLY()) continue;
            AITEMDISABLED.push_back(control);
            control->READONLY(true);
        } else if (IsPushButton(*control) && ::IsWindowEnabled(control->HANDLE())) {
            AITEMDISABLED.push_back(control);
            control->DISABLE();
        }
    }
    // LCLOSEITEMDISABLED is set only when this call disabled the Close item, so ITEMENABLE never
    // enables a Close item that was already off.
    if (ISSYSMENUENABLE("CLOSE"_sym)) {
        LCLOSEITEMDISABLED = true;
        DISABLESYSMENU("CLOSE"_sym);
    }
}

void _DIALOGWINDOW::ITEMENABLE() {
    // Each recorded control is restored by its kind: a push button is enabled, any other recorded
    // control loses read-only.
    for (CONTROL* control : AITEMDISABLED) {
        if (IsPushButton(*control)) control->ENABLE();
        else control->READONLY(false);
    }
    AITEMDISABLED.clear();
    if (LCLOSEITEMDISABLED) {
        ENABLESYSMENU("CLOSE"_sym);
        LCLOSEITEMDISABLED = false;
    }
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
}

// Fills the cache first. An aExceptIDs that is not an array excepts nothing; each entry is
// compared with the control id as a Value.
void _DIALOGWINDOW::BEREADONLYALLCONTROLS(const Value& aExceptIDs) {
    GETALLCONTROLS();
    for (CONTROL* control : AMYCONTROLS) {
        if (!control->OffersReadOnly() || control->READONLY()) continue;
        const bool excepted = aExceptIDs.IsArray() &&
                              std::ranges::any_of(aExceptIDs.AsArray().Items(),
                                                  [&](const Value& id) { return id == Value(control->CONTROLID()); });
        if (!excepted) control->READONLY(true);
    }
}

}  // namespace brinsolate
