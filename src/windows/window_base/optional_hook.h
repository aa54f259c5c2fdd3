// Methods called by a name that comes from data (a button's or control's
// name, a name built from text) only when the receiver has them; a missing
// one is skipped silently.
#pragma once

#include "platform/runtime/object.h"

namespace brinsolate {

// Calls the method `name` of `target` when its class declares it; answers
// whether it was called. A null target has no hooks.
inline bool SendIfMethod(VOBJECT* target, Symbol name, const Args& args = {}) {
    if (!target || !target->IsMethod(name)) return false;
    target->Send(name, args);
    return true;
}

}  // namespace brinsolate
