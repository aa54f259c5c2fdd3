// ERRORMESSMLE: collects the messages of a series of checks and shows them
// together as paragraphs of a read-only text in a modal dialog; a message
// keeps its own line breaks. In warning mode the same for warnings.
#pragma once

#include <string>

#include "windows/dialog/dialog_window.h"
#include "windows/message_lists/first_error_control.h"

namespace brinsolate {

class MULTILINEEDIT;

class ERRORMESSMLE : public _DIALOGWINDOW {
    DECLARE_CLASS(ERRORMESSMLE, _DIALOGWINDOW)
    static constexpr int kIdText = 100;
    static constexpr int kIdClose = 101;

    // Creates the modal dialog, hidden, from the template "ErrorMessMLE";
    // FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner, bool lWarning = false);

    // Appends cMessage (a blank line between two messages) when lCondition
    // is TRUE and keeps oControl when no control is kept yet; answers lCondition.
    bool ADDMESSAGE(const std::string& cMessage, bool lCondition, CONTROL* oControl = nullptr);
    bool ERRORFOUND() const;
    // Without messages: ends the dialog unseen and answers the null symbol.
    // Otherwise puts the whole text on the clipboard, shows the dialog until
    // the operator closes it, and answers the first kept control's name (the
    // control gets the focus) or ERRORFOUND.
    Symbol SHOWMESSAGE();

    bool LWARNING() const { return lWarning_; }
    MULTILINEEDIT& OMLEMESSAGE() const { return *text_; }

    // oOwner: the owner; lWarning: warning mode (FALSE when no logic value).
    void POSTINIT(const Value& oOwner, const Value& lWarning) override;

private:
    std::string Text() const;

    MULTILINEEDIT* text_ = nullptr;
    CONTROL* close_ = nullptr;
    bool lWarning_ = false;
    FirstErrorControl firstError_;
};

}  // namespace brinsolate
