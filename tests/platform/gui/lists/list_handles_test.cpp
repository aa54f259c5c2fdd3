// The list controls free what they made and nothing they were given: after
// a dialog with one of each closes, or a list view made in code goes, the
// image lists handed to them still hold their pictures and the check boxes'
// own pictures are gone.
#include <gtest/gtest.h>

#include "platform/gui/icon.h"
#include "lists_test_dialog.h"

namespace brinsolate::test {
namespace {

HBITMAP PictureOf(HIMAGELIST images) {
    IMAGEINFO info{};
    return ::ImageList_GetImageInfo(images, 0, &info) ? info.hbmImage : nullptr;
}

HBITMAP CheckBoxPictures(const LISTVIEW& rows) {
    return PictureOf(HIMAGELIST(::SendMessageA(rows.HANDLE(), LVM_GETIMAGELIST, LVSIL_STATE, 0)));
}

std::shared_ptr<IMAGELIST> SomeImages() {
    auto images = std::make_shared<IMAGELIST>(2, DIMENSION{16, 16});
    images->ADD(ICON("ICON_BOOK"));
    return images;
}

TEST(ListHandles, ClosingTheDialogFreesWhatTheControlsMadeOnly) {
    auto rowImages = SomeImages();
    auto nodeImages = SomeImages();
    HBITMAP checkBoxes = nullptr;
    std::vector<HWND> windows;
    {
        LISTSDIALOG dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.rows->CHECKBOXES(true);
        dialog.rows->SMALLIMAGELIST(rowImages);
        dialog.tree->IMAGELIST(nodeImages);
        dialog.pick->FILLUSING(Array{Value("a")});
        checkBoxes = CheckBoxPictures(*dialog.rows);
        ASSERT_NE(checkBoxes, nullptr);
        windows = {dialog.HANDLE(), dialog.rows->HANDLE(), dialog.tree->HANDLE(), dialog.typed->HANDLE()};
        dialog.ENDDIALOG(0);
    }
    for (HWND window : windows) EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(::GetObjectType(checkBoxes), 0u) << "the check boxes' pictures went with the list view";
    EXPECT_EQ(rowImages->IMAGECOUNT(), 1);
    EXPECT_NE(::GetObjectType(PictureOf(rowImages->HANDLE())), 0u) << "the given image list is still whole";
    EXPECT_EQ(nodeImages->IMAGECOUNT(), 1);
}

TEST(ListHandles, AListViewMadeInCodeFreesItsCheckBoxPicturesAsItGoes) {
    LISTSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    auto images = SomeImages();
    HBITMAP checkBoxes = nullptr;
    HWND handle = nullptr;
    {
        LISTVIEW rows(&dialog, 900, {5, 5}, {100, 60});
        ASSERT_NE(rows.HANDLE(), nullptr);
        rows.CHECKBOXES(true);
        rows.SMALLIMAGELIST(images);
        checkBoxes = CheckBoxPictures(rows);
        handle = rows.HANDLE();
    }
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_EQ(::GetObjectType(checkBoxes), 0u);
    EXPECT_NE(::GetObjectType(PictureOf(images->HANDLE())), 0u);
}

}  // namespace
}  // namespace brinsolate::test
