// The values the framework reads from any edit: a disabled field counts as
// empty; a single-line edit's zero can be replaced.
#include "platform/gui/edits/edit.h"
#include "platform/gui/edits/single_line_edit.h"

namespace brinsolate {

std::string EDIT::CURRENTTEXTEX() const { return ISENABLE() ? CURRENTTEXT() : std::string(); }

Value EDIT::VALUENEX() const { return ISENABLE() ? VALUE() : Value(0); }

Value EDIT::VALUEDEX() const { return ISENABLE() ? VALUE() : Value(Date()); }

void EDIT::FOCUSNSELECT() {
    SELECTION({0, int(TEXTVALUE().size())});
    SETFOCUS();
}

void SINGLELINEEDIT::VALIDATEZERO(const Value& uValue) {
    const Value value = VALUE();
    if (value.IsNumeric() && value == Value(0)) VALUE(uValue);
}

}  // namespace brinsolate
