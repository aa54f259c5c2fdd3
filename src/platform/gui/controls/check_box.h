// CHECKBOX: a check box; VALUE is its check state as a logic value.
#pragma once

#include "platform/gui/controls/button.h"

namespace brinsolate {

class CHECKBOX : public BUTTON {
    DECLARE_CLASS(CHECKBOX, BUTTON)
    CHECKBOX(WINDOW* owner, int id) : BUTTON(owner, id) {}
    CHECKBOX(WINDOW* owner, int id, POINT origin, DIMENSION size, const std::string& text, DWORD style = WS_TABSTOP)
        : BUTTON(owner, id, origin, size, text, BS_AUTOCHECKBOX | style) {}

    // TRUE only when checked; an indeterminate box reads FALSE.
    bool CHECKED() const { return IsChecked(); }
    void CHECKED(bool checked) { Check(checked); }
    Value VALUE() const override { return Value(IsChecked()); }
    void VALUE(const Value& value) override { Check(value.AsLogic()); }
    bool OffersReadOnly() const override { return true; }
    std::string TEXTVALUE() const override { return StateText(); }
    void TEXTVALUE(const std::string& text) override { StateText(text); }

    // --- What the framework asks of every check box (check_box_states.cpp) --
    // The box shows the indeterminate state.
    void SETINDETERMINATE();
    // The state all of aValues share, or indeterminate when they differ; an
    // empty array changes nothing.
    void SETINDETERMINATE(const Array& aValues);
};

}  // namespace brinsolate
