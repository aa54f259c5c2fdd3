// PUSHBUTTON: a push button. A click calls the owner window's method named
// after the button (NAMESYM), through the window's BUTTONCLICK.
#pragma once

#include "platform/gui/controls/button.h"

namespace brinsolate {

class PUSHBUTTON : public BUTTON {
    DECLARE_CLASS(PUSHBUTTON, BUTTON)
    PUSHBUTTON(WINDOW* owner, int id) : BUTTON(owner, id) {}
    PUSHBUTTON(WINDOW* owner, int id, POINT origin, DIMENSION size, const std::string& text, DWORD style = WS_TABSTOP)
        : BUTTON(owner, id, origin, size, text, BS_PUSHBUTTON | style) {}
};

}  // namespace brinsolate
