// VOJPEG2DIB on files the test writes: colour blocks come back within
// JPEG's tolerance; anything that is no whole JPEG gives no bitmap.
#include <gtest/gtest.h>

#include "graphics/pictures/jpeg_decoding.h"
#include "platform/win32/handles.h"
#include "test_pictures.h"

namespace brinsolate::test {
namespace {

// Strong, far-apart colours so each block can still be told apart after JPEG's losses, which Near
// allows for.
constexpr COLORREF kRed = RGB(220, 30, 30), kBlue = RGB(30, 30, 220), kGreen = RGB(30, 200, 30),
                   kWhite = RGB(255, 255, 255);

// Four blocks of 32 x 32 pixels: red, blue / green, white.
void FourBlocks(const testing::MemoryCanvas& canvas) {
    // The red top-left block is the ground that WriteJpeg fills before it calls this painter, so
    // only three blocks are painted.
    canvas.Fill({32, 0, 64, 32}, kBlue);
    canvas.Fill({0, 32, 32, 64}, kGreen);
    canvas.Fill({32, 32, 64, 64}, kWhite);
}

TEST(JpegDecoding, ReadsColourBlocksBack) {
    const testing::ScratchFolder folder("pictures");
    const std::string name = folder.Folder() + "blocks.jpg";
    ASSERT_TRUE(WriteJpeg(name, 64, 64, kRed, FourBlocks));
    // VOJPEG2DIB is called with a null first argument; BitmapHandle owns what it returns and tests
    // false when that is null.
    const BitmapHandle bitmap(VOJPEG2DIB(nullptr, name));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(BitmapSize(bitmap.get()).cx, 64);
    EXPECT_EQ(BitmapSize(bitmap.get()).cy, 64);
    const MemoryContext memory(nullptr, bitmap.get());
    const struct {
        int x, y;
        COLORREF color;
    } blocks[] = {{16, 16, kRed}, {48, 16, kBlue}, {16, 48, kGreen}, {48, 48, kWhite}};
    for (const auto& b : blocks) {
        const COLORREF read = ::GetPixel(memory.get(), b.x, b.y);
        EXPECT_TRUE(Near(read, b.color)) << b.x << "," << b.y << ": " << std::hex << read;
    }
}

TEST(JpegDecoding, GivesNoBitmapForWhatIsNoWholeJpeg) {
    const testing::ScratchFolder folder("pictures");
    ASSERT_TRUE(WriteJpeg(folder.Folder() + "whole.jpg", 64, 64, kRed, FourBlocks));
    const std::string whole = ReadBytes(folder.Folder() + "whole.jpg");
    // A frame header claiming 65535 x 65535 pixels in an otherwise whole file.
    std::string huge = whole;
    // The frame header FF C0 is followed by two length bytes and a precision byte, so bytes 5 to 8
    // after the marker are the height and width; the bound keeps those four bytes inside the
    // string.
    for (std::size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == '\xFF' && huge[i + 1] == '\xC0') {
            huge.replace(i + 5, 4, "\xFF\xFF\xFF\xFF");
            break;
        }
    // A PNG under a .jpg name, so the extension alone does not decide.
    ASSERT_TRUE(WriteEncoded(folder.Folder() + "picture.png.jpg", 64, 64, kRed, L"image/png"));
    WriteBytes(folder.Folder() + "truncated.jpg", whole.substr(0, whole.size() / 2));
    WriteBytes(folder.Folder() + "empty.jpg", "");
    WriteBytes(folder.Folder() + "huge.jpg", huge);
    // missing.jpg is never written, so it covers a file that cannot be opened.
    for (const char* name : {"picture.png.jpg", "truncated.jpg", "empty.jpg", "huge.jpg", "missing.jpg"}) {
        const BitmapHandle bitmap(VOJPEG2DIB(nullptr, folder.Folder() + name));
        EXPECT_FALSE(bitmap) << name;
    }
}

}  // namespace
}  // namespace brinsolate::test
