// A window that takes no keys or clicks while a scope lets the queue run: a
// page that loads, a loop over rows, an index being built. A second command
// or a close in between would act on what the running work counted on.
#pragma once

#include "platform/gui/window.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

class InputHeld {
public:
    explicit InputHeld(WINDOW* window)
        : window_(window ? window->HANDLE() : nullptr),
          focus_(::GetFocus()),
          held_(window_ && ::EnableWindow(window_, FALSE) == 0) {}
    // The focus goes back where it was: disabling the window took it away.
    ~InputHeld() {
        if (!held_) return;
        ::EnableWindow(window_, TRUE);
        if (focus_ && (focus_ == window_ || ::IsChild(window_, focus_)) && ::IsWindow(focus_)) ::SetFocus(focus_);
    }
    InputHeld(const InputHeld&) = delete;
    InputHeld& operator=(const InputHeld&) = delete;

private:
    HWND window_;
    HWND focus_;
    bool held_;  // FALSE when it was disabled already: whoever disabled it enables it
};

}  // namespace brinsolate
