/*
 * Class definitions for _DWEDIT and _DWEDITEX, with NEWDATA and EDITRECNO declared as accesses.
 */
#include "windows/dialog/edit_dialog.h"

namespace brinsolate {

DEFINE_CLASS(_DWEDIT)
DEFINE_CLASS(_DWEDITEX)
DECLARE_ACCESSES(_DWEDIT, NEWDATA, EDITRECNO)

}  // namespace brinsolate
