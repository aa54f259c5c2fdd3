/*
 * Switches an enabled edit between read-only and editable, applying only those colour arguments
 * that are numbers.
 */
#include "edits/plain_edits/read_only_look.h"

#include <memory>

#include "graphics/colors/named_brush.h"
#include "graphics/colors/named_color.h"
#include "platform/gui/edits/edit.h"

namespace brinsolate {

void BEREADONLY(EDIT& edit, bool lReadOnly, const Value& nTextColorRO, const Value& nBackColorRO,
                const Value& nTextColor, const Value& nBackColor, const Value& lTabStop) {
    if (!edit.ISENABLE()) return;
    const Value& textColor = lReadOnly ? nTextColorRO : nTextColor;
    const Value& backColor = lReadOnly ? nBackColorRO : nBackColor;
    if (textColor.IsNumeric()) edit.TEXTCOLOR(_COLOR(textColor));
    if (backColor.IsNumeric()) edit.BACKGROUND(std::make_shared<_BRUSH>(backColor));  // made through _COLOR
    edit.READONLY(lReadOnly);
    // A lTabStop that is no logic value counts as TRUE: a read-only edit leaves the tab order and
    // an editable one rejoins it.
    if (!lTabStop.IsLogic() || lTabStop.AsLogic()) edit.SETSTYLE(WS_TABSTOP, !lReadOnly);
}

}  // namespace brinsolate
