/*
 * On each spin, copies the spinner's value into the bound edit and selects the edit's whole text.
 */
#include "windows/controls/framework_spinner.h"

namespace brinsolate {

void _VERTICALSPINNER::MEVENT_SPINNER(SPINNEREVENT&) {
    if (!edit_) return;
    edit_->VALUE(VALUE());
    ::SendMessageA(edit_->HANDLE(), EM_SETSEL, 0, -1);
}

DEFINE_CLASS(_VERTICALSPINNER)

}  // namespace brinsolate
