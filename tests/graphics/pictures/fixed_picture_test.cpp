// The fixed pictures of the program folder: the name they take, what a
// missing or unreadable file leaves, and where the picture stands.
#include <gtest/gtest.h>

#include "core/system/program_path.h"
#include "graphics/pictures/fixed_picture.h"
#include "pictures_window.h"
#include "platform/gui/brush.h"
#include "platform/gui/testing/shown_pixels.h"
#include "test_pictures.h"

namespace brinsolate::test {
namespace {

using testing::ShownPixels;

// Wraps a COLORREF in the shared BRUSH that BACKGROUND takes; the control paints it wherever the
// picture does not cover.
std::shared_ptr<BRUSH> Brush(COLORREF color) { return std::make_shared<BRUSH>(COLOR::FromColorRef(color)); }

TEST(FixedBitmap, ShowsAFileOfTheProgramFolderCentredOverItsBrush) {
    PICTURESWINDOW window;
    ASSERT_TRUE(window.Open());
    // ScratchFolder makes a folder under the program folder; FILENAME is given Name() with a file,
    // relative to the program folder, and gives back the full path Folder() plus the file.
    const testing::ScratchFolder folder("pictures", ProgramFolder());
    ASSERT_TRUE(WriteEncoded(folder.Folder() + "small.bmp", 40, 20, kRed, L"image/bmp"));
    ASSERT_TRUE(WriteEncoded(folder.Folder() + "large.bmp", 300, 200, kGreen, L"image/bmp"));
    auto* picture = window.Place<_FIXEDBITMAP>(100, 80, WS_VISIBLE);
    picture->BACKGROUND(Brush(kBlue));

    EXPECT_EQ(picture->FILENAME(folder.Name() + "\\small.bmp"), folder.Folder() + "small.bmp");
    EXPECT_EQ(picture->FILENAME(), folder.Folder() + "small.bmp");
    // The 40 x 20 picture sits centred in the 100 x 80 control: left (100 - 40) / 2 = 30, top (80
    // - 20) / 2 = 30, right 30 + 40 = 70, bottom 30 + 20 = 50.
    const RECT centred = ShownPixels(picture->HANDLE()).BoxOf(kRed);
    EXPECT_EQ(centred.left, 30);
    EXPECT_EQ(centred.top, 30);
    EXPECT_EQ(centred.right, 70);
    EXPECT_EQ(centred.bottom, 50);

    picture->FILENAME(folder.Name() + "\\large.bmp");
    const ShownPixels cut(picture->HANDLE());
    // At 300 x 200 the picture is larger than 100 x 80 on both sides, so green covers all 8000
    // pixels and none of the blue brush shows.
    EXPECT_EQ(cut.Count(kGreen), 100 * 80) << "a larger picture is cut, never shrunk";
}

TEST(FixedBitmap, ANameWithoutAFileDropsThePictureAndKeepsTheOlderName) {
    PICTURESWINDOW window;
    ASSERT_TRUE(window.Open());
    const testing::ScratchFolder folder("pictures", ProgramFolder());
    ASSERT_TRUE(WriteEncoded(folder.Folder() + "small.bmp", 40, 20, kRed, L"image/bmp"));
    auto* picture = window.Place<_FIXEDBITMAP>(100, 80, WS_VISIBLE);
    picture->BACKGROUND(Brush(kBlue));
    // The full path case fails because FILENAME puts the program folder in front of any name, so
    // an already full path ends up with the program folder twice.
    const struct {
        const char* what;
        std::string name;
        std::string combined;
    } cases[] = {
        {"missing", folder.Name() + "\\missing.bmp", folder.Folder() + "missing.bmp"},
        {"full path", folder.Folder() + "small.bmp", ProgramFolder() + folder.Folder() + "small.bmp"},
    };
    for (const auto& c : cases) {
        // Each case starts from the loaded small picture, so the checks below see it dropped
        // rather than never shown.
        picture->FILENAME(folder.Name() + "\\small.bmp");
        ASSERT_TRUE(ShownPixels(picture->HANDLE()).Has(kRed)) << c.what;
        // The combined path comes back even though no file stands there, while the getter below
        // keeps the name that last loaded.
        EXPECT_EQ(picture->FILENAME(c.name), c.combined) << c.what;
        EXPECT_EQ(picture->FILENAME(), folder.Folder() + "small.bmp") << c.what;
        EXPECT_EQ(ShownPixels(picture->HANDLE()).Count(kBlue), 100 * 80) << c.what << ": only the brush is left";
    }
}

TEST(FixedBitmapJpeg, ReadsItsFileAgainAndShowsNothingWhenItCannot) {
    PICTURESWINDOW window;
    ASSERT_TRUE(window.Open());
    const testing::ScratchFolder folder("pictures", ProgramFolder());
    const std::string file = folder.Folder() + "photo.jpg";
    ASSERT_TRUE(WriteJpeg(file, 40, 20, kRed));
    auto* picture = window.Place<_FIXEDBITMAPJPEG>(100, 80, WS_VISIBLE);
    picture->BACKGROUND(Brush(kBlue));

    picture->FILENAME(folder.Name() + "\\photo.jpg");
    // GETFILEHANDLE reads the file named by FILENAME from disk again.
    picture->GETFILEHANDLE();
    const ShownPixels shown(picture->HANDLE());
    // (50, 40) lies inside the centred 40 x 20 picture at 30..70 by 30..50 and is compared with
    // Near, since JPEG does not keep colours exactly; (20, 40) lies left of it on the brush.
    EXPECT_TRUE(Near(shown.At(50, 40), kRed)) << std::hex << shown.At(50, 40);
    EXPECT_EQ(shown.At(20, 40), kBlue);

    const std::string whole = ReadBytes(file);
    WriteBytes(file, whole.substr(0, whole.size() / 2));
    picture->GETFILEHANDLE();
    // Cutting the file in half makes the second read fail, and the picture from the first read is
    // not kept.
    EXPECT_EQ(ShownPixels(picture->HANDLE()).Count(kBlue), 100 * 80) << "the old picture went with the failed read";
}

TEST(FixedBitmap, PaintsNothingWithoutPictureAndBrush) {
    PICTURESWINDOW window;
    ASSERT_TRUE(window.Open());
    auto* picture = window.Place<_FIXEDBITMAP>(100, 80, WS_VISIBLE);
    // With neither picture nor brush, the control shows the colour most of the window shows, its
    // own face.
    const COLORREF face = ShownPixels(window.HANDLE()).Most();
    EXPECT_EQ(ShownPixels(picture->HANDLE()).Count(face), 100 * 80);
}

}  // namespace
}  // namespace brinsolate::test
