/*
 * Tracks which framework window or control is under the pointer. It compares the handle under the
 * cursor with the one last seen and calls MOUSEEXIT on the old target before MOUSEENTER on the new
 * one.
 */
#include "windows/window_base/mouse_over.h"

#include "platform/gui/control.h"
#include "platform/gui/handle_registry.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {
namespace {

// The window object under the cursor: a control or a window of the layer.
MessageTarget* TargetOf(HWND window) {
    if (!window) return nullptr;
    if (CONTROL* control = GetControlByHandle(window)) return control;
    return GetObjectByHandle(window);
}

bool IsHoverMessage(const EVENT& e) {
    switch (e.MESSAGE()) {
        // Only deactivation counts; Track then treats nothing as under the pointer, so the last
        // target hears MOUSEEXIT.
        case WM_ACTIVATE: return LOWORD(e.WPARAM()) == WA_INACTIVE;
        case WM_MOUSEMOVE:
        case WM_NCHITTEST:
        case WM_SETCURSOR: return true;
    }
    return false;
}

}  // namespace

void MouseOverTracker::Track(const EVENT& e) {
    if (tracking_ || !IsHoverMessage(e)) return;
    tracking_ = true;
    HWND under = nullptr;
    if (e.MESSAGE() != WM_ACTIVATE) {
        ::POINT cursor{};
        ::GetCursorPos(&cursor);
        under = ::WindowFromPoint(cursor);
        if (!TargetOf(under)) under = nullptr;  // only windows with an object count
    }
    // Handles are compared, so moves within one control call neither hook.
    if (under != over_) {
        if (auto* left = dynamic_cast<MouseOverHooks*>(TargetOf(over_))) left->MOUSEEXIT();
        over_ = under;
        if (auto* entered = dynamic_cast<MouseOverHooks*>(TargetOf(under))) entered->MOUSEENTER();
    }
    tracking_ = false;
}

}  // namespace brinsolate
