// Tree and list views that show the shared small image list.
#include "graphics/pictures/global_image_list.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/lists/tree_view.h"

namespace brinsolate {

void TREEVIEW::ADD3IMAGES() { IMAGELIST(GLOBALIMAGELIST()); }

void LISTVIEW::ADD3IMAGES() { SMALLIMAGELIST(GLOBALIMAGELIST()); }

}  // namespace brinsolate
