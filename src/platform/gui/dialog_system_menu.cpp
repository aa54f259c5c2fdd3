// What the framework adds to every dialog: its system-menu items and the
// step to the next control.
#include "platform/gui/dialog_window.h"

namespace brinsolate {
namespace {

// The system command a symbol names; 0 for a symbol that names no item.
UINT SystemCommand(Symbol item) {
    if (item == "CLOSE"_sym) return SC_CLOSE;
    if (item == "MAXIMIZE"_sym) return SC_MAXIMIZE;
    if (item == "MINIMIZE"_sym) return SC_MINIMIZE;
    return 0;
}

}  // namespace

bool DIALOGWINDOW::ISSYSMENUENABLE(Symbol symItem) const {
    const UINT command = SystemCommand(symItem);
    if (!command) return false;
    const UINT state = ::GetMenuState(::GetSystemMenu(HANDLE(), FALSE), command, MF_BYCOMMAND);
    return state != UINT(-1) && !(state & (MF_DISABLED | MF_GRAYED));
}

void DIALOGWINDOW::ENABLESYSMENU(Symbol symItem) {
    if (const UINT command = SystemCommand(symItem))
        ::EnableMenuItem(::GetSystemMenu(HANDLE(), FALSE), command, MF_BYCOMMAND | MF_ENABLED);
}

void DIALOGWINDOW::DISABLESYSMENU(Symbol symItem) {
    if (const UINT command = SystemCommand(symItem))
        ::EnableMenuItem(::GetSystemMenu(HANDLE(), FALSE), command, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
}

void DIALOGWINDOW::GOTONEXTCONTROL() { ::SendMessageA(HANDLE(), WM_NEXTDLGCTL, 0, 0); }

}  // namespace brinsolate
