// ERRORMESS: collects the messages of a series of checks and shows them
// together, one a line, in one message box captioned with the application's
// name: an error box, or in warning mode an exclamation box.
#pragma once

#include <string>

#include "platform/gui/controls/text_box.h"
#include "windows/message_lists/first_error_control.h"

namespace brinsolate {

class ERRORMESS : public TEXTBOX {
    DECLARE_CLASS(ERRORMESS, TEXTBOX)
    explicit ERRORMESS(WINDOW* oOwner, bool lWarning = false);

    // Appends cMessage (a line break between two messages) when lCondition
    // is TRUE and keeps oControl when no control is kept yet; answers lCondition.
    bool ADDMESSAGE(const std::string& cMessage, bool lCondition, CONTROL* oControl = nullptr);
    // Without messages answers the null symbol and shows nothing. Otherwise
    // puts the messages on the clipboard, shows them in the box and answers
    // the first kept control's name (the control gets the focus) or ERRORFOUND.
    Symbol SHOWMESSAGE();

    // Warning mode: the exclamation box instead of the error box.
    bool WARNING(bool lWarning);

private:
    std::string messages_;
    FirstErrorControl firstError_;
    bool lWarning_ = false;
};

}  // namespace brinsolate
