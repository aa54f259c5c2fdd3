// The part of the message-list protocol the three collectors share: the
// control of the first failed check gets the focus when the messages have
// been shown, and its name is the show's answer.
#pragma once

#include "platform/runtime/symbol.h"

namespace brinsolate {

class CONTROL;

class FirstErrorControl {
public:
    // Keeps `control` unless one is kept already; nullptr keeps nothing.
    void Remember(CONTROL* control) {
        if (!control_) control_ = control;
    }
    CONTROL* Get() const { return control_; }
    // The answer of a show that had messages: the kept control's name, after
    // giving it the focus and forgetting it; ERRORFOUND without a control.
    Symbol TakeAfterShow();

private:
    CONTROL* control_ = nullptr;
};

}  // namespace brinsolate
