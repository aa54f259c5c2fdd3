// The window menu: a toolbar bound to it takes its tips from the menu items.
#include <gtest/gtest.h>

#include "platform/gui/dialog_window.h"
#include "windows/menus/window_menu.h"

namespace brinsolate {
namespace {

// A window menu whose items had pictures before a toolbar was bound.
class PICTUREWINMENU : public _WINMENU {
    DECLARE_CLASS(PICTUREWINMENU, _WINMENU)
    void Picture(int itemId) { AITEMBITMAPS.emplace_back(std::make_shared<class BITMAP>(nullptr), itemId); }
    size_t Pictures() const { return AITEMBITMAPS.size(); }
};
DEFINE_CLASS(PICTUREWINMENU)

TEST(WindowMenu, BindingAToolbarDropsTheItemPictures) {
    DIALOGWINDOW owner;
    ASSERT_TRUE(owner.INIT(nullptr, "MenuOwnerDialog", false));
    PICTUREWINMENU menu;
    menu.Picture(100);
    menu.TOOLBAR(std::make_shared<TOOLBAR>(&owner));
    EXPECT_EQ(menu.Pictures(), 0u);
}

TEST(WindowMenu, ToolbarTipsTakeTheItemCaptionsWithoutAmpersands) {
    DIALOGWINDOW owner;
    ASSERT_TRUE(owner.INIT(nullptr, "MenuOwnerDialog", false));
    auto toolbar = std::make_shared<TOOLBAR>(&owner);
    toolbar->APPENDITEM(1, 100, "old save");
    toolbar->APPENDITEM(2, 101, "old print");

    _WINMENU menu;
    menu.APPENDITEM(100, HYPERLABEL("SAVE"_sym, "&Save"));
    EXPECT_EQ(menu.TOOLBAR(toolbar), toolbar);
    ASSERT_EQ(toolbar->TIPSTEXT().size(), 2u);
    EXPECT_EQ(toolbar->TIPSTEXT()[0].TIPTEXT, "Save");
    EXPECT_EQ(toolbar->TIPSTEXT()[1].TIPTEXT, "old print") << "an item without a label keeps its tip";
    EXPECT_EQ(toolbar->BITMAP(), nullptr) << "no default strip in the program: the toolbar stays as it was";

    menu.REGISTERITEM(101, HYPERLABEL("PRINT"_sym, "&Print"));
    menu.TOOLBARASSIGNTIPTEXT();
    EXPECT_EQ(toolbar->TIPSTEXT()[1].TIPTEXT, "Print");
}

}  // namespace
}  // namespace brinsolate
