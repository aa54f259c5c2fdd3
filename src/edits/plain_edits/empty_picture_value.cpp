// What the edits add to every platform single-line edit.
#include "core/boxes/message_boxes.h"
#include "core/system/program_end.h"
#include "edits/platform_additions/picture_template.h"
#include "platform/gui/edits/single_line_edit.h"
#include "platform/gui/window.h"

namespace brinsolate {

void SINGLELINEEDIT::VALIDATEZERO(const Value& uValue) {
    const Value value = VALUE();
    if (value.IsNumeric() && value == Value(0)) VALUE(uValue);
}

bool SINGLELINEEDIT::EMPTYVALUEPICTURE(bool lCheckSpace) {
    if (PICTURE().empty()) {
        BOXERROR(OWNER(), "EDIT CLASS : \"" + NAMESYM().Name() + "\" : There no picture assigned !");
        VOQUIT();
    }
    // The platform's value: the text as laid out, its leading blanks included.
    const Value value = SINGLELINEEDIT::VALUE();
    bool counted = true;
    if (value.IsString()) {
        const std::string& text = value.AsString();
        counted = text == NOTTEMPLATEPICT(PICTURE()) || (lCheckSpace && text.find(' ') != std::string::npos);
    }
    return value.Empty() || counted;
}

}  // namespace brinsolate
