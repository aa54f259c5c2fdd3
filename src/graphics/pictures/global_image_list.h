// The one small image list that list views, tree views, tab controls and
// list boxes share: 16 x 16 icons at fixed positions, which rows, nodes and
// tabs name by number, so the order is part of the interface.
#pragma once

#include <memory>

#include "platform/gui/imagelist.h"

// Position 1 first.
// clang-format off
#define BRI_SHARED_IMAGES(X) \
    X(ICON_BOOK)             \
    X(ICON_BOOKDISABLED)     \
    X(ICON_BOOKRED)          \
    X(ICON_CANCEL)           \
    X(ICON_BOOKOPEN)         \
    X(ICON_CONFIRM)          \
    X(ICON_BLANK)            \
    X(ICON_REPORT)           \
    X(ICON_SKIP)
// clang-format on

namespace brinsolate {

// Made and filled on the first call; every call answers the same list,
// which lives until the program ends.
std::shared_ptr<IMAGELIST> GLOBALIMAGELIST();

class LISTVIEW;
class TREEVIEW;

// TREEVIEW:ADD3IMAGES and LISTVIEW:ADD3IMAGES: the view shows the shared
// list (a list view as its small images).
void ADD3IMAGES(TREEVIEW& tree);
void ADD3IMAGES(LISTVIEW& list);

}  // namespace brinsolate
