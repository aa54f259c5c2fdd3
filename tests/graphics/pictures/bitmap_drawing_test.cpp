// Tiling, centring and cutting, read back from a memory device context.
#include <gtest/gtest.h>

#include "graphics/pictures/bitmap_drawing.h"
#include "platform/gui/testing/memory_canvas.h"
#include "test_pictures.h"

namespace brinsolate {
namespace {

using test::kBlue;
using test::kRed;
using test::kWhite;
using testing::MakePicture;
using testing::MemoryCanvas;

// A background unlike red and blue, so each XOR result differs from the colours that made it.
constexpr COLORREF kDarkGreen = RGB(0, 160, 0);

// A picture whose top-left pixel is red and the rest blue: its red pixels
// show where each copy landed.
std::shared_ptr<BITMAP> Marked(int width, int height) {
    // MakePicture fills the whole picture blue, then the callback paints the single red pixel.
    return MakePicture(width, height, kBlue, [](const MemoryCanvas& canvas) { canvas.Fill({0, 0, 1, 1}, kRed); });
}

// A window whose client area has the size (a border-less popup, never shown).
class ClientWindow {
public:
    // The popup has no border or caption, so its window size is its client size; no parent or
    // instance is passed.
    ClientWindow(int width, int height)
        : window_(
              ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, width, height, nullptr, nullptr, nullptr, nullptr)) {}
    ~ClientWindow() { ::DestroyWindow(window_); }
    HWND Get() const { return window_; }

private:
    HWND window_;
};

// Copies start at the origin, not at the rectangle's corner, and go on while a copy's start is not
// beyond the rectangle's edge. For a right edge of 230 or 200, the columns start at 0, 100 and
// 200; for a bottom of 40, the rows start at 0, 20 and 40. The last row and column spill past the
// rectangle, and the area starting at 50,10 gets the same grid.
TEST(DrawStretchBitmap, TilesFromTheOriginToPastTheRectangle) {
    const std::shared_ptr<BITMAP> tile = Marked(100, 20);
    const struct { RECT area; } cases[] = {{{0, 0, 230, 40}}, {{0, 0, 200, 40}}, {{50, 10, 230, 40}}};
    for (const auto& c : cases) {
        const MemoryCanvas canvas(320, 70, kWhite);
        DRAWSTRETCHBITMAPEX(nullptr, canvas.Dc(), tile->HANDLE(), c.area);
        for (const int x : {0, 100, 200})
            for (const int y : {0, 20, 40}) EXPECT_EQ(canvas.Pixel(x, y), kRed) << c.area.left << ": " << x << "," << y;
        EXPECT_EQ(canvas.Pixel(300, 0), kWhite) << "no fourth column";
        EXPECT_EQ(canvas.Pixel(0, 60), kWhite) << "no fourth row";
    }
}

// The window's 150 by 30 client area is the rectangle: columns start at 0 and 100, and rows at 0
// and 20. So pixel 199,39 is the last of the copy at 100,20, and no column starts at 200. The map
// mode set beforehand comes back as MM_TEXT, so drawing is in pixels.
TEST(DrawStretchBitmap, CoversTheWindowsClientArea) {
    const ClientWindow window(150, 30);
    const std::shared_ptr<BITMAP> tile = Marked(100, 20);
    const MemoryCanvas canvas(320, 70, kWhite);
    ::SetMapMode(canvas.Dc(), MM_LOMETRIC);
    DRAWSTRETCHBITMAP(window.Get(), canvas.Dc(), tile->HANDLE());
    EXPECT_EQ(::GetMapMode(canvas.Dc()), MM_TEXT);
    EXPECT_EQ(canvas.Pixel(100, 20), kRed);
    EXPECT_EQ(canvas.Pixel(199, 39), kBlue);
    EXPECT_EQ(canvas.Pixel(200, 0), kWhite);
}

// A null bitmap leaves the canvas as it was.
TEST(DrawStretchBitmap, DrawsNothingWithoutABitmap) {
    const MemoryCanvas canvas(20, 20, kWhite);
    DRAWSTRETCHBITMAPEX(nullptr, canvas.Dc(), nullptr, {0, 0, 20, 20});
    EXPECT_EQ(canvas.Pixel(0, 0), kWhite);
}

// In the 100 by 60 client area, a 32 by 32 picture goes to ((100−32)/2, (60−32)/2) = (34, 14) and
// covers up to 65,45, with white just outside each edge. A 200 by 40 picture is wider than the
// area, so it starts at x 0 and is cut at x 100, while its height is centred at (60−40)/2 = 10.
TEST(DrawCenterBitmap, CentresASmallerPictureAndCutsALargerOne) {
    const ClientWindow window(100, 60);
    {
        const std::shared_ptr<BITMAP> small = Marked(32, 32);
        const MemoryCanvas canvas(120, 80, kWhite);
        DRAWCENTERBITMAP(window.Get(), canvas.Dc(), small->HANDLE());
        EXPECT_EQ(canvas.Pixel(34, 14), kRed);
        EXPECT_EQ(canvas.Pixel(65, 45), kBlue);
        for (const auto& [x, y] : {std::pair{33, 14}, {34, 13}, {66, 45}, {65, 46}})
            EXPECT_EQ(canvas.Pixel(x, y), kWhite) << x << "," << y;
    }
    {
        const std::shared_ptr<BITMAP> wide = Marked(200, 40);
        const MemoryCanvas canvas(220, 80, kWhite);
        DRAWCENTERBITMAP(window.Get(), canvas.Dc(), wide->HANDLE());
        EXPECT_EQ(canvas.Pixel(0, 10), kRed) << "not moved sideways, centred in height";
        EXPECT_EQ(canvas.Pixel(99, 49), kBlue);
        for (const auto& [x, y] : {std::pair{100, 10}, {0, 9}, {0, 50}})
            EXPECT_EQ(canvas.Pixel(x, y), kWhite) << x << "," << y;
    }
}

// The 10 by 10 picture is copied at its own size to the rectangle's corner 5,7, not stretched to
// fill the rectangle. SRCINVERT XORs it with the dark green, and the pixels just to its right and
// left stay dark green.
TEST(DrawBitmapEx, CopiesToTheRectanglesCornerWithTheRasterOperation) {
    const std::shared_ptr<BITMAP> picture = Marked(10, 10);
    const MemoryCanvas canvas(40, 40, kDarkGreen);
    DRAWBITMAPEX(nullptr, canvas.Dc(), picture->HANDLE(), {5, 7, 35, 35}, false, SRCINVERT);
    EXPECT_EQ(canvas.Pixel(5, 7), kRed ^ kDarkGreen);
    EXPECT_EQ(canvas.Pixel(14, 16), kBlue ^ kDarkGreen);
    EXPECT_EQ(canvas.Pixel(15, 7), kDarkGreen);
    EXPECT_EQ(canvas.Pixel(4, 7), kDarkGreen);
}

}  // namespace
}  // namespace brinsolate
