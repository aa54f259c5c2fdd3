// GROUPBOX: the captioned frame around a group of controls.
#pragma once

#include <string>

#include "platform/gui/text_control.h"

namespace brinsolate {

class GROUPBOX : public TEXTCONTROL {
    DECLARE_CLASS(GROUPBOX, TEXTCONTROL)
    GROUPBOX(WINDOW* owner, int id) : TEXTCONTROL(owner, id) {}
    GROUPBOX(WINDOW* owner, int id, POINT origin, DIMENSION size, const std::string& text, DWORD style = 0)
        : TEXTCONTROL(owner, id, origin, size, "Button", BS_GROUPBOX | WS_VISIBLE | style) {
        CAPTION(text);
    }
};

}  // namespace brinsolate
