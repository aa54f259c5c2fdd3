/*
 * Holds the non-template parts of control-event passing: the guarded empty-field check run when an
 * edit loses focus, and the marking of a selected tab.
 */
#include "windows/window_base/control_events.h"

#include "core/boxes/message_boxes.h"
#include "platform/gui/controls/tab_control.h"
#include "platform/runtime/scoped_flag.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

void MandatoryFieldCheck::Check(WINDOW& window, CONTROL& edit) {
    const auto* hooks = dynamic_cast<const SingleLineEditHooks*>(&edit);
    // Only an empty edit with SingleLineEditHooks that refuses empty values gets the box, and only
    // while no earlier check still has its box up.
    if (boxUp_ || !hooks || !hooks->NOTALLOWEMPTY() || !edit.VALUE().Empty()) return;
    const ScopedFlag boxUp(boxUp_);
    BOXERROR(&window, "This field cannot be empty !");
    edit.SETFOCUS();
}

void MarkSelectedTab(CONTROL* tabControl, int image) {
    // A control that is not a TABCONTROL, or a null one, is left alone.
    if (auto* tabs = dynamic_cast<TABCONTROL*>(tabControl)) tabs->SETTABIMAGE(tabs->SELECTEDTAB(), image);
}

}  // namespace brinsolate
