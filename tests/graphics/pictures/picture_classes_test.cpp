// Every resource picture class loads the picture of its own name, and the
// shared image list holds the nine icons in their fixed order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/pictures/global_image_list.h"
#include "graphics/pictures/picture_classes.h"
#include "platform/gui/testing/memory_canvas.h"

namespace brinsolate {
namespace {

// A class name with a factory that builds one object of that class.
struct BitmapClass {
    const char* name;
    std::function<std::unique_ptr<BITMAP>()> make;
};

// Each list macro calls the case macro once per class name, turning NAME into the entry {"NAME",
// factory}.
#define BRI_BITMAP_CASE(NAME) {#NAME, [] { return std::make_unique<NAME>(); }},
const std::vector<BitmapClass> kGlyphs = {BRI_BUTTON_GLYPHS(BRI_BITMAP_CASE)};
const std::vector<BitmapClass> kOtherBitmaps = {BRI_OTHER_BITMAPS(BRI_BITMAP_CASE)};
const std::vector<BitmapClass> kPlainBitmaps = {BRI_PLAIN_BITMAPS(BRI_BITMAP_CASE)};
#undef BRI_BITMAP_CASE

#define BRI_ICON_CASE(NAME) {#NAME, [] { return std::make_unique<NAME>(); }},
const std::vector<std::pair<const char*, std::function<std::unique_ptr<ICON>()>>> kIcons = {
    BRI_RESOURCE_ICONS(BRI_ICON_CASE)};
#undef BRI_ICON_CASE

TEST(PictureClasses, EachLoadsThePictureOfItsOwnName) {
    // Pins the counts of glyphs and icons, so adding or dropping a class in either list shows up
    // here.
    EXPECT_EQ(kGlyphs.size(), 82u);
    EXPECT_EQ(kIcons.size(), 24u);
    for (const auto* list : {&kGlyphs, &kOtherBitmaps, &kPlainBitmaps})
        for (const BitmapClass& entry : *list) {
            const std::unique_ptr<BITMAP> picture = entry.make();
            EXPECT_EQ(picture->ClassName(), entry.name);
            EXPECT_NE(picture->HANDLE(), nullptr) << entry.name;
            // Glyphs and other bitmaps are instances of _BITMAP; plain bitmaps are not.
            EXPECT_EQ(picture->IsInstanceOf("_BITMAP"_sym), list != &kPlainBitmaps) << entry.name;
        }
    for (const auto& [name, make] : kIcons) {
        const std::unique_ptr<ICON> icon = make();
        EXPECT_EQ(icon->ClassName(), name);
        EXPECT_NE(icon->HANDLE(), nullptr) << name;
    }
    // Two pictures are checked by their exact sizes as well.
    EXPECT_EQ(CHECKED().SIZE(), (DIMENSION{16, 15}));
    EXPECT_EQ(BMPPREVIEWDISABLE().SIZE(), (DIMENSION{16, 17}));
}

TEST(PictureClasses, FreeTheirHandles) {
    HBITMAP glyph = nullptr;
    HICON icon = nullptr;
    {
        const BMPCLOSE close;
        const ICON_MONEY money;
        glyph = close.HANDLE();
        icon = money.HANDLE();
    }
    // Once the objects leave the scope their handles are freed: GetObjectType gives 0 for a
    // deleted bitmap and GetIconInfo fails for a destroyed icon.
    EXPECT_EQ(::GetObjectType(glyph), 0u);
    ICONINFO info{};
    EXPECT_FALSE(::GetIconInfo(icon, &info));
}

// Image `position` of the list drawn on white, pixel by pixel.
std::vector<COLORREF> ImagePixels(const IMAGELIST& images, int position) {
    // The canvas is white, so whatever the image leaves undrawn reads white.
    const testing::MemoryCanvas canvas(16, 16, RGB(255, 255, 255));
    ::ImageList_Draw(images.HANDLE(), position - 1, canvas.Dc(), 0, 0, ILD_NORMAL);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels.push_back(canvas.Pixel(x, y));
    return pixels;
}

TEST(GlobalImageList, IsOneListOfTheNineIconsInOrder) {
    // A second call gives the same shared list, not a new one.
    const std::shared_ptr<IMAGELIST> images = GLOBALIMAGELIST();
    EXPECT_EQ(GLOBALIMAGELIST(), images);
    EXPECT_EQ(images->IMAGECOUNT(), 9);

    // The reference is a one-image list holding the icon, so both sides are drawn the same way
    // through an image list.
    IMAGELIST bookOpen(1, {16, 16});
    bookOpen.ADD(ICON_BOOKOPEN());
    EXPECT_EQ(ImagePixels(*images, 5), ImagePixels(bookOpen, 1)) << "image 5 is the open book";
    IMAGELIST book(1, {16, 16});
    book.ADD(ICON_BOOK());
    EXPECT_EQ(ImagePixels(*images, 1), ImagePixels(book, 1)) << "image 1 is the closed book";
    // Many 16-colour icons share their look; the 256-colour one stands out.
    EXPECT_NE(ImagePixels(*images, 6), ImagePixels(*images, 5));
}

}  // namespace
}  // namespace brinsolate
