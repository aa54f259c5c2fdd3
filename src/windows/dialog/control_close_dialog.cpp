/*
 * Gives both close-controlled dialog classes their class definitions through DEFINE_CLASS.
 */
#include "windows/dialog/control_close_dialog.h"

namespace brinsolate {

DEFINE_CLASS(_DWCONTROLCLOSE)
DEFINE_CLASS(_UNCLOSEDW)

}  // namespace brinsolate
