// GROUPBOX: the captioned frame around a group of controls.
#pragma once

#include <string>

#include "platform/gui/control.h"

namespace brinsolate {

class GROUPBOX : public CONTROL {
    DECLARE_CLASS(GROUPBOX, CONTROL)
    GROUPBOX(WINDOW* owner, int id) : CONTROL(owner, id) {}
    GROUPBOX(WINDOW* owner, int id, POINT origin, DIMENSION size, const std::string& text, DWORD style = 0)
        : CONTROL(owner, id, origin, size, "Button", BS_GROUPBOX | WS_VISIBLE | style) {
        CAPTION(text);
    }
};

}  // namespace brinsolate
