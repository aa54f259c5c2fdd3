// ERRORMESSAGE: collects the messages of a series of checks and shows them
// together as the rows of a list in a modal dialog, for a form that tells
// the operator every problem at once. In warning mode the same for warnings.
//
//   ERRORMESSAGE errors;
//   errors.INIT(this);
//   errors.ADDERRORMESSAGE("Name is empty", name.empty(), oDCNAME);
//   errors.ADDERRORMESSAGE("Amount is zero", amount == 0, oDCAMOUNT);
//   if (errors.SHOWERRORMESSAGE() != Symbol()) return;   // oDCNAME has the focus
#pragma once

#include <string>

#include "platform/gui/lists/list_view.h"
#include "windows/dialog/dialog_window.h"
#include "windows/message_lists/first_error_control.h"

namespace brinsolate {

class ERRORMESSAGE : public _DIALOGWINDOW {
    DECLARE_CLASS(ERRORMESSAGE, _DIALOGWINDOW)
    static constexpr int kIdList = 100;
    static constexpr int kIdClose = 101;

    // Creates the modal dialog, hidden, from the template "ErrorMessage";
    // FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner, bool lWarning = false);

    // Adds cMessage as a row when lCondition is TRUE and keeps oControl when
    // no control is kept yet; answers lCondition.
    bool ADDERRORMESSAGE(const std::string& cMessage, bool lCondition, CONTROL* oControl = nullptr);
    bool ERRORFOUND() const;
    // Without messages: ends the dialog unseen and answers the null symbol.
    // Otherwise puts the messages on the clipboard (one a line), shows the
    // dialog until the operator closes it, and answers the first kept
    // control's name (the control gets the focus) or ERRORFOUND.
    Symbol SHOWERRORMESSAGE();

    bool LWARNING() const { return lWarning_; }
    CONTROL* OFIRSTERRORON() const { return firstError_.Get(); }
    LISTVIEW& OLVMESSAGE() const { return *list_; }

    // oOwner: the owner; lWarning: warning mode (FALSE when no logic value).
    void POSTINIT(const Value& oOwner, const Value& lWarning) override;

private:
    LISTVIEW* list_ = nullptr;
    bool lWarning_ = false;
    FirstErrorControl firstError_;
};

}  // namespace brinsolate
