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
    FIXEDTEXT(WINDOW* owner, int id, POINT origin, DIMENSION size, const std::string& text, DWORD style = SS_LEFT,
              DWORD exStyle = 0);

    bool LUSEDRAWTEXT() const { return useDrawText_; }
    void LUSEDRAWTEXT(bool useDrawText);
    // Blank pixels kept free left and right of the text the control draws itself.
    int MARGIN() const { return margin_; }
    void MARGIN(int margin);
    // The DrawText flags of the text: the alignment styles of the static
    // (SS_CENTER, SS_RIGHT, SS_CENTERIMAGE, SS_NOPREFIX) as DrawText reads them.
    UINT TextFormat() const;

    LRESULT DISPATCH(EVENT& e) override;

    // --- What the framework asks of every fixed text (fixed_text_log.cpp) ---
    // A small running log: appends " " + cText + CR LF to the caption.
    void PRINTLINE(const std::string& cText);
    void CLEARTEXT();

private:
    bool useDrawText_ = true;
    int margin_ = 0;

    void PaintText();
};

}  // namespace brinsolate
