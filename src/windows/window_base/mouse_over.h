// Mouse enter and leave for the framework's windows: the window or control
// under the mouse pointer hears MOUSEENTER when the pointer comes and
// MOUSEEXIT when it goes, each when it has that method.
#pragma once

#include "platform/gui/event.h"

namespace brinsolate {

class MouseOverTracker {
public:
    // Looks at every message of the window; the deactivation, mouse moves,
    // hit tests and cursor requests may change what is under the pointer.
    void Track(const EVENT& e);

private:
    bool tracking_ = false;  // a hook's own messages do not track again
    // Kept as the handle: the object is looked up again on leaving, as it
    // may be gone by then.
    HWND over_ = nullptr;
};

}  // namespace brinsolate
