/*
 * Classifies input messages and finds windows that take no input. HeldInputDropped turns the
 * application's dropping of such input on for its lifetime, then clears what is still queued.
 */
#include "platform/gui/input_held.h"

namespace brinsolate {

bool IsInputMessage(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

bool TakesNoInput(HWND window) {
    // The walk covers the window and its ancestors up to, but not including, the desktop.
    for (HWND w = window; w && w != ::GetDesktopWindow(); w = ::GetAncestor(w, GA_PARENT))
        if (!::IsWindowEnabled(w)) return true;
    return false;
}

HeldInputDropped::HeldInputDropped() : app_(App()) { app_.DropHeldInput(true); }

HeldInputDropped::~HeldInputDropped() {
    app_.DropHeldInput(false);
    // Only the first input message can be looked at without taking it.
    MSG msg;
    // Each pass peeks the first queued input message and removes it while its window takes no
    // input. The loop stops at the first message meant for a window that takes input.
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_INPUT) && TakesNoInput(msg.hwnd))
        ::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT);
}

}  // namespace brinsolate
