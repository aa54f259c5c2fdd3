// Releasing an object that may be absent.
#pragma once

#include "platform/runtime/object.h"

namespace brinsolate {

// An object that lets go of what it holds now, before it goes.
class Destroyable {
public:
    virtual ~Destroyable() = default;
    virtual void DESTROY() = 0;
};

// Calls DESTROY of the object when there is one and it is Destroyable.
void SHOULDDESTROY(VOBJECT* oObject);

}  // namespace brinsolate
