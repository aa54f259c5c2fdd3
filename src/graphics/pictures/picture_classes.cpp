/*
 * Defines each picture class that the header's four lists declare.
 */
#include "graphics/pictures/picture_classes.h"

namespace brinsolate {

BRI_BUTTON_GLYPHS(DEFINE_CLASS)
BRI_OTHER_BITMAPS(DEFINE_CLASS)
BRI_PLAIN_BITMAPS(DEFINE_CLASS)
BRI_RESOURCE_ICONS(DEFINE_CLASS)

}  // namespace brinsolate
