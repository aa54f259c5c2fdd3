// Hooks that are called only when the receiver has them: a window or
// control is asked a hook by name, and a missing one is skipped silently.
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

// The access `name` of `target` read as a logic value; FALSE without it.
inline bool AccessLogic(VOBJECT* target, Symbol name) {
    return target && target->IsAccess(name) && target->Access(name).AsLogic();
}

}  // namespace brinsolate
