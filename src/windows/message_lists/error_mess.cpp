/*
 * Gathers messages into one string and shows them in a message box captioned with the application
 * name. The box's icon type follows warning mode, set at construction and whenever WARNING is
 * called.
 */
#include "windows/message_lists/error_mess.h"

#include "core/settings/global_settings.h"
#include "core/system/clipboard.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

ERRORMESS::ERRORMESS(WINDOW* oOwner, bool lWarning) : TEXTBOX(oOwner, APPLICATIONNAMEGET()) { WARNING(lWarning); }

bool ERRORMESS::WARNING(bool lWarning) {
    lWarning_ = lWarning;
    TYPE(lWarning_ ? MB_ICONEXCLAMATION : MB_ICONHAND);
    return lWarning_;
}

bool ERRORMESS::ADDMESSAGE(const std::string& cMessage, bool lCondition, CONTROL* oControl) {
    if (!lCondition) return false;
    // A CR LF goes only between messages, so "A" then "B" gives "A\r\nB" with no leading break.
    messages_ += (messages_.empty() ? "" : "\r\n") + cMessage;
    firstError_.Remember(oControl);
    return true;
}

Symbol ERRORMESS::SHOWMESSAGE() {
    if (messages_.empty()) return Symbol();
    VOCLIPBOARDCOPY(messages_);
    MESSAGE(messages_);
    SHOW();
    return firstError_.TakeAfterShow();
}

DEFINE_CLASS(ERRORMESS)
DECLARE_METHODS(ERRORMESS, SHOWMESSAGE)

}  // namespace brinsolate
