// Scoped helpers of long list-view operations: the busy pointer over the
// list view's owner and the owner's input held.
#pragma once

#include "platform/gui/pointer.h"
#include "platform/gui/window.h"

namespace brinsolate {

// Shows the busy pointer over `owner` while it lives, then the arrow.
class OwnerPointer {
public:
    explicit OwnerPointer(WINDOW* owner) : owner_(owner) {
        if (owner_) owner_->POINTER(POINTER(POINTER::kBusy));
    }
    ~OwnerPointer() {
        if (owner_) owner_->POINTER(POINTER(POINTER::kArrow));
    }
    OwnerPointer(const OwnerPointer&) = delete;
    OwnerPointer& operator=(const OwnerPointer&) = delete;

private:
    WINDOW* owner_;
};

// The owner takes no keys or clicks while it lives: a loop over rows that
// lets the queue run between them works on rows it counted before, and a
// second command or a close in between would act on other rows or on a
// list that is gone. The focus goes back where it was.
class OwnerInputHeld {
public:
    explicit OwnerInputHeld(WINDOW* owner)
        : owner_(owner ? owner->HANDLE() : nullptr),
          focus_(::GetFocus()),
          held_(owner_ && ::EnableWindow(owner_, FALSE) == 0) {}
    ~OwnerInputHeld() {
        if (!held_) return;  // disabled already: whoever disabled it enables it
        ::EnableWindow(owner_, TRUE);
        if (focus_ && (focus_ == owner_ || ::IsChild(owner_, focus_)) && ::IsWindow(focus_)) ::SetFocus(focus_);
    }
    OwnerInputHeld(const OwnerInputHeld&) = delete;
    OwnerInputHeld& operator=(const OwnerInputHeld&) = delete;

private:
    HWND owner_;
    HWND focus_;
    bool held_;
};

}  // namespace brinsolate
