// FIXEDTEXT: a static text. With LUSEDRAWTEXT (the default) the control
// paints its text itself, in its TEXTCOLOR over the background its owner
// gives it; with LUSEDRAWTEXT FALSE the Win32 static paints it.
#pragma once

#include <string>

#include "platform/gui/text_control.h"

namespace brinsolate {

class FIXEDTEXT : public TEXTCONTROL {
    DECLARE_CLASS(FIXEDTEXT, TEXTCONTROL)
    FIXEDTEXT(WINDOW* owner, int id) : TEXTCONTROL(owner, id) {}
    // Created in code with its text, hidden until SHOW unless `style` has WS_VISIBLE.
    FIXEDTEXT(WINDOW* owner, int id, POINT origin, DIMENSION size, const std::string& text, DWORD style = SS_LEFT);

    bool LUSEDRAWTEXT() const { return useDrawText_; }
    void LUSEDRAWTEXT(bool useDrawText);

    LRESULT DISPATCH(EVENT& e) override;

private:
    bool useDrawText_ = true;

    void PaintText();
};

}  // namespace brinsolate
