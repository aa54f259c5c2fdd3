// The on/off state a text assignment gives a check box or radio button:
// the control's FIELDSPEC reads the text (anything but TRUE is off), or
// without one only ".T." is on.
#pragma once

#include <string>

#include "platform/gui/control.h"
#include "platform/runtime/field_spec.h"

namespace brinsolate {

inline bool StateOfText(const CONTROL& control, const std::string& text) {
    if (!control.FIELDSPEC()) return text == ".T.";
    const Value state = control.FIELDSPEC()->VAL(text);
    return state.IsLogic() && state.AsLogic();
}

}  // namespace brinsolate
