// Tree and list views that show the shared small image list.
#include "graphics/pictures/global_image_list.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/lists/tree_view.h"

namespace brinsolate {

void ADD3IMAGES(TREEVIEW& tree) { tree.IMAGELIST(GLOBALIMAGELIST()); }

void ADD3IMAGES(LISTVIEW& list) { list.SMALLIMAGELIST(GLOBALIMAGELIST()); }

}  // namespace brinsolate
