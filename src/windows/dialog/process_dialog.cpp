/*
 * Class definition for _DWPROCESS, with BUTTONBATAL declared as one of its methods.
 */
#include "windows/dialog/process_dialog.h"

namespace brinsolate {

DEFINE_CLASS(_DWPROCESS)
DECLARE_METHODS(_DWPROCESS, BUTTONBATAL)

}  // namespace brinsolate
