/*
 * Switches the control's redraw through WM_SETREDRAW at the points FillClock decides: the first
 * hold, the last release, and each due interval during a fill.
 */
#include "platform/gui/held_drawing.h"

namespace brinsolate {

void HeldDrawing::Hold(HWND control) {
    if (clock_.Hold()) ::SendMessageA(control, WM_SETREDRAW, FALSE, 0);
}

void HeldDrawing::Release(HWND control) {
    // Only the release that ends the last hold repaints, invalidating the whole control so that
    // rows added meanwhile get drawn.
    if (!clock_.Release()) return;
    ::SendMessageA(control, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(control, nullptr, TRUE);
}

// The rows so far drawn now, the hold kept.
void HeldDrawing::RowAdded(HWND control) {
    clock_.LetThroughWhenDue([control] {
        ::SendMessageA(control, WM_SETREDRAW, TRUE, 0);
        ::RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        ::SendMessageA(control, WM_SETREDRAW, FALSE, 0);
    });
}

}  // namespace brinsolate
