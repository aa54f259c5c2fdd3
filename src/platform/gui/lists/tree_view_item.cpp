/*
 * Registers TREEVIEWITEM with the runtime and makes its seven properties readable and writable
 * through it.
 */
#include "platform/gui/lists/tree_view_item.h"

namespace brinsolate {

DEFINE_CLASS(TREEVIEWITEM)
DECLARE_ACCESSES(TREEVIEWITEM, NAMESYM, TEXTVALUE, VALUE, IMAGEINDEX, SELECTEDIMAGEINDEX, EXPANDED, SELECTED)

}  // namespace brinsolate
