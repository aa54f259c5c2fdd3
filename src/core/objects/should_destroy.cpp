/*
 * Calls DESTROY only for a non-null object that implements Destroyable; any other object is left
 * alone.
 */
#include "core/objects/should_destroy.h"

namespace brinsolate {

void SHOULDDESTROY(VOBJECT* oObject) {
    if (auto* destroyable = dynamic_cast<Destroyable*>(oObject)) destroyable->DESTROY();
}

}  // namespace brinsolate
