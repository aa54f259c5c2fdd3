// The brush the picture controls paint their area with before the picture.
#pragma once

#include "platform/gui/brush.h"
#include "platform/gui/control.h"

namespace brinsolate {

// The control's BACKGROUND brush; without one the window colour while the
// control is enabled, the button face while it is not.
inline HBRUSH PictureBackground(const CONTROL& control) {
    if (control.BACKGROUND()) return control.BACKGROUND()->HANDLE();
    return ::GetSysColorBrush(control.ISENABLE() ? COLOR_WINDOW : COLOR_BTNFACE);
}

}  // namespace brinsolate
