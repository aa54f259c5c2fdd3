/*
 * Only a non-null object that answers to DESTROY receives it.
 */
#include "windows/helpers/should_destroy.h"

namespace brinsolate {

void SHOULDDESTROY(VOBJECT* oObject) {
    if (oObject && oObject->IsMethod("DESTROY"_sym)) oObject->Send("DESTROY"_sym);
}

}  // namespace brinsolate
