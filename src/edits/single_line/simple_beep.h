// The simple beep (MessageBeep with -1) of a key an edit refuses, through
// the services so tests hear it.
#pragma once

#include "platform/runtime/services.h"

namespace brinsolate {

inline void SimpleBeep() { Services().SoundBeep(0xFFFFFFFF); }

}  // namespace brinsolate
