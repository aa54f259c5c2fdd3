// Backgrounds from brushes or colour codes, tree and list views on the
// shared images, and a bitmap drawn at the top left of a window.
#include <gtest/gtest.h>

#include <memory>

#include "additions_dialogs.h"
#include "graphics/colors/named_brush.h"
#include "graphics/pictures/global_image_list.h"
#include "platform/gui/brush.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/lists/tree_view.h"
#include "platform/gui/testing/memory_canvas.h"
#include "windows/drawing/left_align_bitmap.h"

namespace brinsolate::test {
namespace {

// Each test gets a freshly opened dialog, and a failed Open stops the test in SetUp.
class PicturesAdditions : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog_.Open(nullptr)); }
    _DIALOGWINDOW dialog_;
};

TEST_F(PicturesAdditions, BackgroundTakesABrushAsItIsAndMakesOneFromACode) {
    TEXTCONTROL& text = *dialog_.second;
    const auto brush = std::make_shared<BRUSH>(COLOR(1, 2, 3));
    const Value given{ObjectRef(brush)};
    // A brush object is answered as given and installed as the very same shared pointer.
    EXPECT_EQ(BACKGROUNDEX(text, given).AsObject(), brush);
    EXPECT_EQ(text.BACKGROUND(), brush);

    // A numeric code is answered as given and becomes a new _BRUSH, whose colour the following
    // lines check.
    EXPECT_EQ(BACKGROUNDEX(text, 41).AsLong(), 41);
    ASSERT_TRUE(text.BACKGROUND());
    EXPECT_TRUE(text.BACKGROUND()->IsInstanceOf("_BRUSH"_sym));
    EXPECT_EQ(text.BACKGROUND()->COLOR(), RGB(0, 0, 160));

    BACKGROUNDEX(text, Value(ObjectRef(std::make_shared<COLOR>(7, 8, 9))));
    EXPECT_EQ(text.BACKGROUND()->COLOR(), RGB(7, 8, 9)) << "a colour object becomes a brush of that colour";
}

// ADD3IMAGES installs the global image list as the tree's normal list and the list view's small
// list. The lines below check both the wrapper objects and the native handles.
TEST_F(PicturesAdditions, TreeAndListViewsShowTheSharedImages) {
    auto* tree = dialog_.OwnControl(std::make_unique<TREEVIEW>(&dialog_, 201, POINT{0, 0}, DIMENSION{80, 80}));
    auto* list = dialog_.OwnControl(std::make_unique<LISTVIEW>(&dialog_, 202, POINT{90, 0}, DIMENSION{80, 80}));
    ADD3IMAGES(*tree);
    ADD3IMAGES(*list);
    EXPECT_EQ(tree->IMAGELIST(), GLOBALIMAGELIST());
    EXPECT_EQ(list->SMALLIMAGELIST(), GLOBALIMAGELIST());
    EXPECT_EQ(TreeView_GetImageList(tree->HANDLE(), TVSIL_NORMAL), GLOBALIMAGELIST()->HANDLE());
    EXPECT_EQ(ListView_GetImageList(list->HANDLE(), LVSIL_SMALL), GLOBALIMAGELIST()->HANDLE());
}

// The borderless popup's client area is 30 by 20. The 40 by 25 blue picture has a red top-left
// pixel and is drawn onto a white 60 by 40 canvas, so (29,19) is the last blue pixel and column 30
// and row 20 stay white.
TEST(LeftAlignBitmap, DrawsAtTheTopLeftAndCutsAtTheClientEdges) {
    HWND window = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 30, 20, nullptr, nullptr, nullptr, nullptr);
    const auto picture = testing::MakePicture(40, 25, RGB(0, 0, 255), [](const testing::MemoryCanvas& c) {
        c.Fill({0, 0, 1, 1}, RGB(255, 0, 0));
    });
    const testing::MemoryCanvas canvas(60, 40, RGB(255, 255, 255));
    DRAWLEFTALIGNBITMAP(window, canvas.Dc(), picture->HANDLE());
    EXPECT_EQ(canvas.Pixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.Pixel(29, 19), RGB(0, 0, 255));
    EXPECT_EQ(canvas.Pixel(30, 0), RGB(255, 255, 255)) << "cut at the client area's right edge";
    EXPECT_EQ(canvas.Pixel(0, 20), RGB(255, 255, 255)) << "cut at its bottom edge";
    ::DestroyWindow(window);
}

}  // namespace
}  // namespace brinsolate::test
