// The busy pointer over the list view's owner during a long list-view
// operation (its input is held with InputHeld, platform/gui/input_held.h).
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

}  // namespace brinsolate
