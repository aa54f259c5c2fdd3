// WINSELECTION: a choice of three. The caller sets the heading
// (ODCINFOTEXT) and the button captions before SHOW and reads SELECTION
// afterwards: 1 to 3 for the button pressed, 0 when the window was closed.
// Esc does not leave it.
#pragma once

#include <cstdint>

#include "choices/buttons/framework_push_button.h"
#include "platform/gui/edits/fixed_text.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class WINSELECTION : public _DIALOGWINDOW {
    DECLARE_CLASS(WINSELECTION, _DIALOGWINDOW)
    static constexpr int kIdInfoText = 101;
    static constexpr int kIdSelect1 = 102;  // 103 and 104 follow

    // Creates the modal dialog, hidden; FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner);
    // The application's name as caption; Esc-exit off.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;
    void PBSELECT1() { Select(1); }
    void PBSELECT2() { Select(2); }
    void PBSELECT3() { Select(3); }

    FIXEDTEXT* ODCINFOTEXT = nullptr;
    _PUSHBUTTON* OCCPBSELECT1 = nullptr;
    _PUSHBUTTON* OCCPBSELECT2 = nullptr;
    _PUSHBUTTON* OCCPBSELECT3 = nullptr;
    uint16_t SELECTION = 0;

private:
    void Select(uint16_t nChoice);
};

}  // namespace brinsolate
