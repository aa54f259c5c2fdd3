// Moving a window to a corner of the screen, keeping its size.
#include "platform/gui/window.h"

namespace brinsolate {
namespace {

void MoveKeepingSize(HWND window, int x, int y) {
    RECT now{};
    ::GetWindowRect(window, &now);
    ::MoveWindow(window, x, y, now.right - now.left, now.bottom - now.top, TRUE);
}

// Puts the window into a corner of the desktop work area, wholly inside it.
void MoveToWorkAreaCorner(HWND window, bool right, bool bottom) {
    RECT area{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT now{};
    ::GetWindowRect(window, &now);
    MoveKeepingSize(window, right ? area.right - (now.right - now.left) : area.left,
                    bottom ? area.bottom - (now.bottom - now.top) : area.top);
}

}  // namespace

void WINDOW::MOVETOTOP() { MoveKeepingSize(HANDLE(), 0, 0); }
void WINDOW::MOVETOLEFTBOTTOM() { MoveToWorkAreaCorner(HANDLE(), false, true); }
void WINDOW::MOVETORIGHTBOTTOM() { MoveToWorkAreaCorner(HANDLE(), true, true); }
void WINDOW::MOVETORIGHTTOP() { MoveToWorkAreaCorner(HANDLE(), true, false); }

}  // namespace brinsolate
