/*
 * Tells whether a picture edit holds nothing typed, by comparing the platform's raw value with the
 * picture's blank template.
 */
#include "core/boxes/message_boxes.h"
#include "core/system/program_end.h"
#include "edits/plain_edits/picture_template.h"
#include "platform/gui/edits/single_line_edit.h"
#include "platform/gui/window.h"

namespace brinsolate {

bool EMPTYVALUEPICTURE(SINGLELINEEDIT& edit, bool lCheckSpace) {
    if (edit.PICTURE().empty()) {
        BOXERROR(edit.OWNER(), "EDIT CLASS : \"" + edit.NAMESYM().Name() + "\" : There no picture assigned !");
        VOQUIT();
    }
    // The platform's value: the text as laid out, its leading blanks included.
    const Value value = edit.SINGLELINEEDIT::VALUE();
    // Stays true when the value is no string, so such a value always counts as empty.
    bool counted = true;
    if (value.IsString()) {
        const std::string& text = value.AsString();
        // With lCheckSpace any blank counts, so a partly typed date such as "12/0 /2024" reads as
        // empty.
        counted = text == NOTTEMPLATEPICT(edit.PICTURE()) || (lCheckSpace && text.find(' ') != std::string::npos);
    }
    return value.Empty() || counted;
}

}  // namespace brinsolate
