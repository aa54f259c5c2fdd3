/*
 * Holds only the DEFINE_CLASS entry for GROUPBOX; its constructors are in the header.
 */
#include "platform/gui/controls/group_box.h"

namespace brinsolate {

DEFINE_CLASS(GROUPBOX)

}  // namespace brinsolate
