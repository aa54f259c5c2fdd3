// WINSHOWBOX: a message box for a text shown in passing, with Continue
// (closes it), Quit (ends the program from inside the box) and Debug
// (nothing).
#pragma once

#include <string>

#include "platform/gui/dialog_window.h"
#include "platform/gui/edits/fixed_text.h"

namespace brinsolate {

class WINSHOWBOX : public DIALOGWINDOW {
    DECLARE_CLASS(WINSHOWBOX, DIALOGWINDOW)
    static constexpr int kIdMessage = 100;
    static constexpr int kIdContinue = 101;
    static constexpr int kIdQuit = 102;
    static constexpr int kIdDebug = 103;

    // Creates the modal dialog, hidden, showing cText; FALSE when Windows
    // refuses it.
    bool INIT(WINDOW* oOwner, const std::string& cText);
    void POSTINIT(WINDOW* oOwner, const std::string& cText);
    void BUTTONCONTINUE() { ENDDIALOG(); }
    [[noreturn]] void BUTTONQUIT();
    void BUTTONDEBUG() {}

private:
    FIXEDTEXT* message_ = nullptr;
};

}  // namespace brinsolate
