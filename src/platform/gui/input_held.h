// A window that takes no keys or clicks while a scope lets the queue run: a
// page that loads, a loop over rows, an index being built. A second command
// or a close in between would act on what the running work counted on.
#pragma once

#include "platform/gui/app.h"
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

// Keys, characters and mouse messages (client and frame).
bool IsInputMessage(UINT message);
// TRUE for a window that holds its input now: disabled, or inside a disabled
// window. A disabled window keeps getting keys under Wine (as the active
// window once its focus went), so the loop asks this itself.
bool TakesNoInput(HWND window);

// While one lives, the application's loop drops the keys and clicks meant
// for a window that takes no input, instead of handling them: a server
// request lets the queue run while the window that waits for it holds its
// input, and such a key would act on that window mid-request. When it goes,
// the input still queued for such a window goes too, so none of it is
// replayed on whatever the answer opens (its success box).
class HeldInputDropped {
public:
    HeldInputDropped();
    ~HeldInputDropped();
    HeldInputDropped(const HeldInputDropped&) = delete;
    HeldInputDropped& operator=(const HeldInputDropped&) = delete;

private:
    APP& app_;
};

}  // namespace brinsolate
