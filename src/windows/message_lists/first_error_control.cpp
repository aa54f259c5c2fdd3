/*
 * Forgets the kept control before focusing it, so a later show without new controls answers
 * ERRORFOUND.
 */
#include "windows/message_lists/first_error_control.h"

#include "platform/gui/control.h"

namespace brinsolate {

Symbol FirstErrorControl::TakeAfterShow() {
    if (!control_) return "ERRORFOUND"_sym;
    CONTROL* control = control_;
    control_ = nullptr;
    control->SETFOCUS();
    return control->NAMESYM();
}

}  // namespace brinsolate
