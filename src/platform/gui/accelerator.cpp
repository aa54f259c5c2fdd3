/*
 * Holds only the class definition of ACCELERATOR; its loading is inline.
 */
#include "platform/gui/accelerator.h"

namespace brinsolate {

DEFINE_CLASS(ACCELERATOR)

}  // namespace brinsolate
