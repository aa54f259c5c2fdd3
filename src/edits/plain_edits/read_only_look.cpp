// What the edits add to every platform edit: values that count as empty
// while the edit is disabled, focus with selection, and the read-only switch.
#include <memory>

#include "graphics/colors/named_brush.h"
#include "graphics/colors/named_color.h"
#include "platform/gui/edits/edit.h"

namespace brinsolate {

Value EDIT::VALUENEX() const { return ISENABLE() ? VALUE() : Value(0); }

Value EDIT::VALUEDEX() const { return ISENABLE() ? VALUE() : Value(Date()); }

void EDIT::FOCUSNSELECT() {
    SELECTION({0, int(TEXTVALUE().size())});
    SETFOCUS();
}

void EDIT::BEREADONLY(bool lReadOnly, const Value& nTextColorRO, const Value& nBackColorRO, const Value& nTextColor,
                      const Value& nBackColor, const Value& lTabStop) {
    if (!ISENABLE()) return;
    const Value& textColor = lReadOnly ? nTextColorRO : nTextColor;
    const Value& backColor = lReadOnly ? nBackColorRO : nBackColor;
    if (textColor.IsNumeric()) TEXTCOLOR(_COLOR(textColor));
    if (backColor.IsNumeric()) BACKGROUND(std::make_shared<_BRUSH>(backColor));  // made through _COLOR
    READONLY(lReadOnly);
    if (!lTabStop.IsLogic() || lTabStop.AsLogic()) SETSTYLE(WS_TABSTOP, !lReadOnly);
}

}  // namespace brinsolate
