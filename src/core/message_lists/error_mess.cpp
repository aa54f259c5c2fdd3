/*
 * Collects error or warning lines and shows them together in one system message box. ADDMESSAGE
 * appends a line only when its condition holds and remembers the control of the first error.
 * SHOWMESSAGE copies the joined text to the clipboard, shows the box and hands back the remembered
 * control.
 */
#include "core/message_lists/error_mess.h"

#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "core/system/clipboard.h"
#include "platform/gui/window.h"
#include "platform/runtime/services.h"

namespace brinsolate {

ERRORMESS::ERRORMESS(WINDOW* oOwner, bool lWarning) : owner_(oOwner), caption_(APPLICATIONNAMEGET()) {
    WARNING(lWarning);
}

bool ERRORMESS::WARNING(bool lWarning) {
    lWarning_ = lWarning;
    // Warnings get the exclamation icon and errors get the hand icon, and WARNING keeps the two in
    // step.
    boxType_ = lWarning_ ? MB_ICONEXCLAMATION : MB_ICONHAND;
    return lWarning_;
}

bool ERRORMESS::ADDMESSAGE(const std::string& cMessage, bool lCondition, CONTROL* oControl) {
    if (!lCondition) return false;
    // Lines are joined with CRLF, with no separator before the first one.
    messages_ += (messages_.empty() ? "" : "\r\n") + cMessage;
    firstError_.Remember(oControl);
    return true;
}

Symbol ERRORMESS::SHOWMESSAGE() {
    // With nothing collected, no box is shown, the clipboard is left unchanged and an empty symbol
    // is answered.
    if (messages_.empty()) return Symbol();
    VOCLIPBOARDCOPY(messages_);
    Services().ShowMessageBox({WindowHandleOf(owner_), messages_, caption_, boxType_});
    return firstError_.TakeAfterShow();
}

}  // namespace brinsolate
