#include "windows/window_base/control_events.h"

#include "core/boxes/message_boxes.h"

namespace brinsolate {

void MandatoryFieldCheck::Check(WINDOW& window, CONTROL& edit) {
    if (boxUp_ || !edit.IsInstanceOf("_SINGLELINEEDIT"_sym) || !AccessLogic(&edit, "NOTALLOWEMPTY"_sym) ||
        !edit.VALUE().Empty())
        return;
    boxUp_ = true;
    BOXERROR(&window, "This field cannot be empty !");
    edit.SETFOCUS();
    boxUp_ = false;
}

void MarkSelectedTab(CONTROL* tabControl, int image) {
    if (tabControl && tabControl->IsAccess("SELECTEDTAB"_sym))
        SendIfMethod(tabControl, "SETTABIMAGE"_sym, {tabControl->Access("SELECTEDTAB"_sym), Value(image)});
}

}  // namespace brinsolate
