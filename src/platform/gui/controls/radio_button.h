// RADIOBUTTON: a radio button; VALUE is TRUE while it is pressed. Buttons
// that form one choice are gathered by a RADIOBUTTONGROUP.
#pragma once

#include "platform/gui/controls/button.h"

namespace brinsolate {

class RADIOBUTTON : public BUTTON {
    DECLARE_CLASS(RADIOBUTTON, BUTTON)
    RADIOBUTTON(WINDOW* owner, int id) : BUTTON(owner, id) {}
    RADIOBUTTON(WINDOW* owner, int id, POINT origin, DIMENSION size, const std::string& text, DWORD style = WS_TABSTOP)
        : BUTTON(owner, id, origin, size, text, BS_AUTORADIOBUTTON | style) {}

    bool PRESSED() const { return IsChecked(); }
    void PRESSED(bool pressed) { Check(pressed); }
    Value VALUE() const override { return Value(IsChecked()); }
    void VALUE(const Value& value) override { Check(value.AsLogic()); }
    bool OffersReadOnly() const override { return true; }
    std::string TEXTVALUE() const override { return StateText(); }
    void TEXTVALUE(const std::string& text) override { StateText(text); }
};

}  // namespace brinsolate
