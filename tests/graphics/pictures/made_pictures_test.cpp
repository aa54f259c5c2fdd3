// Pictures made other than from a resource of their own: ribbon cells,
// files, and the bitmap drawing object with its raster operations.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "graphics/pictures/file_pictures.h"
#include "graphics/pictures/framework_bitmap_object.h"
#include "graphics/pictures/ribbon_bitmap.h"
#include "platform/gui/testing/memory_canvas.h"
#include "test_pictures.h"

namespace brinsolate {
namespace {

using test::kBlue;
using test::kRed;
using test::kWhite;
using testing::MakePicture;
using testing::MemoryCanvas;

// Four colours, none white, so each cell stands apart from the ground MakePicture fills.
constexpr COLORREF kCells[] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(200, 200, 0)};

// Four 16 x 12 cells side by side, each of its own colour.
std::shared_ptr<BITMAP> Strip() {
    // A 64 x 12 white picture; each pass paints cell c over x from 16 * c to 16 * c + 15.
    return MakePicture(64, 12, kWhite, [](const MemoryCanvas& canvas) {
        for (int cell = 0; cell < 4; ++cell) canvas.Fill({16 * cell, 0, 16 * cell + 16, 12}, kCells[cell]);
    });
}

// The picture's pixels drawn 1:1 on white.
COLORREF PixelOf(const BITMAP& picture, int x, int y) {
    // The canvas is 64 x 64 white, so anything the picture does not cover reads white.
    const MemoryCanvas canvas(64, 64, kWhite);
    HDC source = ::CreateCompatibleDC(canvas.Dc());
    // The picture goes into a second DC as the source of BitBlt; the DC's previous object is put
    // back before DeleteDC, so the picture is not left selected in a deleted DC.
    HGDIOBJ previous = ::SelectObject(source, picture.HANDLE());
    ::BitBlt(canvas.Dc(), 0, 0, 64, 64, source, 0, 0, SRCCOPY);
    ::SelectObject(source, previous);
    ::DeleteDC(source);
    return canvas.Pixel(x, y);
}

TEST(BitmapFromRibbon, CutsTheSixteenPixelCellOfTheIndex) {
    const std::shared_ptr<BITMAP> strip = Strip();
    for (const int index : {0, 2, 3}) {
        // Index i cuts x from 16 * i to 16 * i + 15 of the strip, full height; corners (0, 0) and
        // (15, 11) of the cut must both have the cell's colour.
        const BITMAPFROMRIBBON cell(*strip, index);
        EXPECT_EQ(cell.SIZE(), (DIMENSION{16, 12})) << index;
        EXPECT_EQ(PixelOf(cell, 0, 0), kCells[index]) << index;
        EXPECT_EQ(PixelOf(cell, 15, 11), kCells[index]) << index;
    }
    // The cell takes the strip by reference, and cutting it leaves the strip's handle and size as
    // they were.
    EXPECT_NE(strip->HANDLE(), nullptr);
    EXPECT_EQ(strip->SIZE(), (DIMENSION{64, 12})) << "the borrowed strip stays as it was";
}

TEST(BitmapFromRibbon, CutsAResourceStrip) {
    // Cell 1 of the INDEXES resource is 16 x 408; a name with no resource behind it gives a null
    // handle.
    const BITMAPFROMRIBBON cell(RESOURCEID("INDEXES"), 1);
    EXPECT_EQ(cell.SIZE(), (DIMENSION{16, 408}));
    const BITMAPFROMRIBBON missing(RESOURCEID("NO_SUCH_STRIP"), 0);
    EXPECT_EQ(missing.HANDLE(), nullptr);
}

// A 24-bit Windows bitmap file of 2 x 2 pixels, all of one colour.
void WriteBitmapFile(const std::string& path, COLORREF color) {
    // Bitmap files store each pixel as blue, green, red; a row of two pixels is 6 bytes, padded to
    // 8.
    const unsigned char b = GetBValue(color), g = GetGValue(color), r = GetRValue(color);
    const unsigned char row[8] = {b, g, r, b, g, r, 0, 0};  // rows padded to 4 bytes
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    // 0x4D42 reads as "BM" in little-endian order; the pixels start after the 14-byte file header
    // and 40-byte info header, at 54, and the file is 54 + 2 * 8 = 70 bytes.
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + 2 * sizeof row;
    info.biSize = sizeof info;
    info.biWidth = 2;
    // A positive height stores rows bottom-up; with one colour the order does not matter.
    info.biHeight = 2;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(reinterpret_cast<const char*>(row), sizeof row);
    out.write(reinterpret_cast<const char*>(row), sizeof row);
}

TEST(PicturesFromFiles, ReadABitmapFileAndLeaveAMissingOneEmpty) {
    const std::string path = "bitmap_from_file_test.bmp";
    WriteBitmapFile(path, RGB(10, 120, 230));
    {
        // The inner scope destroys the picture before the file is removed.
        const BITMAPFROMFILE picture(path);
        EXPECT_EQ(picture.SIZE(), (DIMENSION{2, 2}));
        EXPECT_EQ(PixelOf(picture, 1, 1), RGB(10, 120, 230));
    }
    std::remove(path.c_str());
    // Missing files give a null handle for both bitmaps and icons.
    EXPECT_EQ(BITMAPFROMFILE("no such picture.bmp").HANDLE(), nullptr);
    EXPECT_EQ(ICONFROMFILE("no such icon.ico").HANDLE(), nullptr);
}

// An owner window of 100 x 60 whose class erases with the info-tip colour.
class OwnerWindow {
public:
    OwnerWindow() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = ::DefWindowProcA;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        // COLOR_INFOBK + 1 in place of a brush is the Win32 way of naming a system colour for a
        // class background; raster operation 1 below fills with that colour.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
        windowClass.lpszClassName = "BitmapObjectOwner";
        ::RegisterClassA(&windowClass);
        // A 100 x 60 popup, the same size as the canvas the tests draw on.
        window_ = ::CreateWindowExA(0, "BitmapObjectOwner", "", WS_POPUP, 0, 0, 100, 60, nullptr, nullptr,
                                    windowClass.hInstance, nullptr);
    }
    ~OwnerWindow() { ::DestroyWindow(window_); }
    HWND Get() const { return window_; }

private:
    HWND window_;
};

TEST(BitmapObject, DrawsWithItsRasterOperationAtItsOrigin) {
    constexpr COLORREF kWindow = RGB(40, 90, 200), kPicture = RGB(250, 100, 30);
    const std::shared_ptr<BITMAP> picture = MakePicture(10, 10, kPicture);
    const OwnerWindow owner;
    // Operation 0 copies the picture, 3 gives window XOR picture, 2 the inverse of that within 24
    // bits, and 1 the owner's class background colour.
    const struct {
        int rasterOperation;
        COLORREF inside;
    } cases[] = {
        {0, kPicture},
        {2, ~(kWindow ^ kPicture) & 0xFFFFFF},
        {3, kWindow ^ kPicture},
        {1, ::GetSysColor(COLOR_INFOBK)},
    };
    for (const auto& c : cases) {
        const MemoryCanvas canvas(100, 60, kWindow);
        _BITMAPOBJECT object({5, 5}, picture, c.rasterOperation);
        object.OWNER(owner.Get());
        object.DEVICECONTEXT(canvas.Dc());
        object.DRAW();
        // The origin is the bottom-left corner, counted from the bottom left.
        EXPECT_EQ(canvas.Pixel(5, 45), c.inside) << c.rasterOperation;
        // A 10 x 10 picture at origin (5, 5) in a 60-high canvas covers x 5 to 14 and y 60 - 5 -
        // 10 = 45 to 54; these two are its opposite corners, and the three below lie just left of
        // it, below it and above it.
        EXPECT_EQ(canvas.Pixel(14, 54), c.inside) << c.rasterOperation;
        EXPECT_EQ(canvas.Pixel(4, 45), kWindow) << c.rasterOperation;
        EXPECT_EQ(canvas.Pixel(5, 55), kWindow) << c.rasterOperation;
        EXPECT_EQ(canvas.Pixel(5, 44), kWindow) << c.rasterOperation;
    }
}

TEST(BitmapObject, DrawsNothingWithoutAPicture) {
    const OwnerWindow owner;
    for (const int rasterOperation : {0, 1}) {
        const MemoryCanvas canvas(100, 60, kWhite);
        // BITMAPFROMFILE of a missing file has no handle, so neither a copy nor operation 1 draws
        // anything.
        _BITMAPOBJECT object({0, 0}, std::make_shared<BITMAPFROMFILE>("missing.bmp"), rasterOperation);
        object.OWNER(owner.Get());
        object.DEVICECONTEXT(canvas.Dc());
        object.DRAW();
        // (0, 59) is the bottom-left pixel, where origin (0, 0) would put the picture.
        EXPECT_EQ(canvas.Pixel(0, 59), kWhite) << rasterOperation;
    }
}

}  // namespace
}  // namespace brinsolate
