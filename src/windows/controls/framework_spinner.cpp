#include "windows/controls/framework_spinner.h"

namespace brinsolate {

void _VERTICALSPINNER::MEVENT_SPINNER(const Value&) {
    if (!edit_) return;
    edit_->VALUE(VALUE());
    ::SendMessageA(edit_->HANDLE(), EM_SETSEL, 0, -1);
}

}  // namespace brinsolate
