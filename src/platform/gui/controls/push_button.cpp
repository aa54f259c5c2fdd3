/*
 * Holds only the DEFINE_CLASS entry for PUSHBUTTON; its constructors are in the header.
 */
#include "platform/gui/controls/push_button.h"

namespace brinsolate {

DEFINE_CLASS(PUSHBUTTON)

}  // namespace brinsolate
