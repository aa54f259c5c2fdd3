/*
 * Defines TEXTCONTROL through the framework's class macros, with TEXTVALUE and CURRENTTEXT as
 * accesses.
 */
#include "platform/gui/text_control.h"

namespace brinsolate {

DEFINE_CLASS(TEXTCONTROL)
DECLARE_ACCESSES(TEXTCONTROL, TEXTVALUE, CURRENTTEXT)

}  // namespace brinsolate
