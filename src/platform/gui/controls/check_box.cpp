/*
 * Registers CHECKBOX and exposes CHECKED and READONLY by name.
 */
#include "platform/gui/controls/check_box.h"

namespace brinsolate {

DEFINE_CLASS(CHECKBOX)
DECLARE_ACCESSES(CHECKBOX, CHECKED, READONLY)

}  // namespace brinsolate
