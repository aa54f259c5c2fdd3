/*
 * Reads and sets the Win32 up-down control's range and position through its UDM_ messages, and
 * shows the position as text in an optional client control. Setting the client, setting the
 * position or ending a thumb drag each rewrites the client's caption.
 */
#include "platform/gui/controls/vertical_spinner.h"

#include <string>

namespace brinsolate {

std::pair<int, int> VERTICALSPINNER::RANGE() const {
    int low = 0, high = 0;
    ::SendMessageA(HANDLE(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    return {low, high};
}

void VERTICALSPINNER::CLIENT(CONTROL* client) {
    client_ = client;
    ::SendMessageA(HANDLE(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(client ? client->HANDLE() : nullptr), 0);
    ShowInClient();
}

void VERTICALSPINNER::POSITION(int position) {
    ::SendMessageA(HANDLE(), UDM_SETPOS32, 0, position);
    ShowInClient();
}

void VERTICALSPINNER::ShowInClient() {
    if (client_) client_->CAPTION(std::to_string(POSITION()));
}

std::optional<LRESULT> VERTICALSPINNER::Reflected(const EVENT& notification) {
    // Only SB_THUMBPOSITION refreshes the client here; every notification still goes on to the
    // base.
    if (notification.MESSAGE() == WM_VSCROLL && LOWORD(notification.WPARAM()) == SB_THUMBPOSITION) ShowInClient();
    return CONTROL::Reflected(notification);
}

DEFINE_CLASS(VERTICALSPINNER)
DECLARE_ACCESSES(VERTICALSPINNER, POSITION)

}  // namespace brinsolate
