// ERRORDIALOG: a fatal error shown in full (every field of the error object,
// the message, the current table and the call stack) with four ways to end
// the program: open the error log in Notepad, copy it to a diskette in drive
// A:, mail it to the support address, or close. Every way out ends the
// program, once the dialog has gone.
#pragma once

#include <string>

#include "platform/gui/dialog_window.h"
#include "platform/gui/lists/list_view.h"

namespace brinsolate {

class CHECKBOX;
class ERROR;

class ERRORDIALOG : public DIALOGWINDOW {
    DECLARE_CLASS(ERRORDIALOG, DIALOGWINDOW)
    static constexpr int kIdList = 101;
    static constexpr int kIdDeleteLog = 102;
    static constexpr int kIdOpenLog = 103;
    static constexpr int kIdCopyLog = 104;
    static constexpr int kIdMailLog = 105;
    static constexpr int kIdExit = 106;

    // Creates the modal dialog, hidden, from the template "ErrorDialog" and
    // lists the error: oError (nullptr for none), cMessage (may be empty)
    // and the call stack from level nLevel + 1 outward, counted from the
    // dialog's listing routine (1 is INIT, 2 the routine that calls INIT).
    // Sets the global error flag. FALSE when Windows refuses the dialog.
    bool INIT(WINDOW* oOwner, const ERROR* oError, const std::string& cMessage, int nLevel);

    // Shows the dialog until the operator leaves it, then ends the program.
    [[noreturn]] void SHOW(int showState = SW_SHOWNORMAL) override;

    // A row: cDescription in the first column, uValue in the second; nImage
    // 1 (ICON_ERROR) or 2 (ICON_DOT), 0 for none.
    void LVADD(const std::string& cDescription, const std::string& uValue, int nImage = 0);
    LISTVIEW& LISTVIEW1() const { return *list_; }

    // The buttons.
    void BUTTONOPENERROR();
    void BUTTONCOPYERROR();
    void BUTTONMAILERROR();
    void BUTTONEXIT() { ENDDIALOG(0); }

private:
    void ListError(const ERROR* oError, const std::string& cMessage, int nLevel);
    // After a copy or a mail that succeeded: erases the error log when the
    // operator asked for it.
    void EraseLogWhenAsked();

    LISTVIEW* list_ = nullptr;
    CHECKBOX* deleteLog_ = nullptr;
};

}  // namespace brinsolate
