// Scoped helpers of long list-view operations: the busy pointer over the
// list view's owner, the owner's input held, and the control's redraw held
// off.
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

// Holds the control's redraw off while it lives; nested holds count, and
// the outermost one repaints the control once at its end.
class RedrawOff {
public:
    RedrawOff(HWND control, int& depth) : control_(control), depth_(depth) {
        if (depth_++ == 0) ::SendMessageA(control_, WM_SETREDRAW, FALSE, 0);
    }
    ~RedrawOff() {
        if (--depth_ > 0) return;
        ::SendMessageA(control_, WM_SETREDRAW, TRUE, 0);
        ::InvalidateRect(control_, nullptr, TRUE);
    }
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    HWND control_;
    int& depth_;
};

}  // namespace brinsolate
