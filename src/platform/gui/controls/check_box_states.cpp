// What the framework asks of every check box, framework or platform.
#include "platform/gui/controls/check_box.h"

namespace brinsolate {

void CHECKBOX::SETINDETERMINATE() { ::SendMessageA(HANDLE(), BM_SETCHECK, BST_INDETERMINATE, 0); }

void CHECKBOX::SETINDETERMINATE(const Array& aValues) {
    if (aValues.IsEmpty()) return;
    for (const Value& value : aValues.Items()) {
        if (!(value == aValues[0])) {
            SETINDETERMINATE();
            return;
        }
    }
    VALUE(aValues[0]);
}

}  // namespace brinsolate
