/*
 * Gives the _BITMAP class its DEFINE_CLASS definition.
 */
#include "graphics/pictures/resource_bitmap.h"

namespace brinsolate {

DEFINE_CLASS(_BITMAP)

}  // namespace brinsolate
