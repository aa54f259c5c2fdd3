// HYPERLINK: a static text that opens LINK (a web address, or a mail
// address as "mailto:..."), or its caption when LINK is empty, with the
// shell's "Open" when it is clicked. It reports mouse input (SS_NOTIFY) and
// shows the hand pointer; what the shell makes of the link is not looked at.
#pragma once

#include <string>

#include "platform/gui/edits/fixed_text.h"

namespace brinsolate {

class HYPERLINK : public FIXEDTEXT {
    DECLARE_CLASS(HYPERLINK, FIXEDTEXT)
    HYPERLINK(WINDOW* owner, int id);

    LRESULT DISPATCH(EVENT& e) override;

    std::string LINK;
};

}  // namespace brinsolate
