// Releasing an object that may be absent.
#pragma once

#include "platform/runtime/object.h"

namespace brinsolate {

// Sends DESTROY to the object when there is one and it has that method.
void SHOULDDESTROY(VOBJECT* oObject);

}  // namespace brinsolate
