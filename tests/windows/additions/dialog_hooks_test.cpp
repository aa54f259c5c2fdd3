// The dialog hooks every dialog has: tree-view nodes show the open or closed
// book as they expand or collapse.
#include <gtest/gtest.h>

#include "additions_dialogs.h"
#include "platform/gui/lists/tree_view.h"

namespace brinsolate::test {
namespace {

int ImageOf(HWND tree, HTREEITEM node) {
    TVITEMA item{};
    item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = node;
    ::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.iImage, item.iSelectedImage);
    return item.iImage + 1;  // as the image list counts
}

// The notification a click on the node's button sends to the dialog.
void NotifyExpanded(WINDOW& dialog, HWND tree, HTREEITEM node, bool expanded) {
    NMTREEVIEWA notice{};
    notice.hdr = {tree, UINT_PTR(::GetDlgCtrlID(tree)), UINT(TVN_ITEMEXPANDEDA)};
    notice.action = expanded ? TVE_EXPAND : TVE_COLLAPSE;
    notice.itemNew.hItem = node;
    notice.itemNew.state = expanded ? TVIS_EXPANDED : 0;
    ::SendMessageA(dialog.HANDLE(), WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice));
}

TEST(DialogHooks, TreeNodesShowTheOpenBookWhenExpandedAndTheClosedOneWhenNot) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    auto* tree = dialog.OwnControl(std::make_unique<TREEVIEW>(&dialog, 300, POINT{0, 0}, DIMENSION{100, 80}));
    TREEVIEWITEM top("TOP"_sym, "Members");
    TREEVIEWITEM child("CHILD"_sym, "Budi");
    ASSERT_TRUE(tree->ADDITEM(Symbol(), top));
    ASSERT_TRUE(tree->ADDITEM("TOP"_sym, child));
    NotifyExpanded(dialog, tree->HANDLE(), top.ITEMHANDLE(), true);
    EXPECT_EQ(ImageOf(tree->HANDLE(), top.ITEMHANDLE()), 5);
    NotifyExpanded(dialog, tree->HANDLE(), top.ITEMHANDLE(), false);
    EXPECT_EQ(ImageOf(tree->HANDLE(), top.ITEMHANDLE()), 1);
}

}  // namespace
}  // namespace brinsolate::test
