// The JPEG picture control on real windows: the fit and its scroll bars,
// where each level draws the picture, scrolling, and the failed loads.
#include <gtest/gtest.h>

#include "choices/jpeg/jpeg_picture.h"
#include "pictures_window.h"
#include "platform/gui/brush.h"
#include "platform/gui/testing/shown_pixels.h"
#include "platform/runtime/testing/recording_services.h"
#include "test_pictures.h"

namespace brinsolate::test {
namespace {

using testing::ShownPixels;

// A 200 x 150 picture control on a blue brush, shown.
_BITMAPJPEG* PlaceControl(PICTURESWINDOW& window) {
    // A 200 x 150 control; the zoom levels, ranges and positions in the tests below are worked
    // from that size.
    auto* control = window.Place<_BITMAPJPEG>(200, 150);
    control->BACKGROUND(std::make_shared<BRUSH>(COLOR::FromColorRef(kBlue)));
    control->SHOW();
    return control;
}

// A bar counts as shown when its WS_HSCROLL or WS_VSCROLL style bit is set.
bool HasBar(const CONTROL& control, int bar) {
    return ::GetWindowLongA(control.HANDLE(), GWL_STYLE) & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL);
}

SCROLLRANGE RangeOf(const CONTROL& control, int bar) {
    SCROLLRANGE range;
    ::GetScrollRange(control.HANDLE(), bar, &range.MIN, &range.MAX);
    return range;
}

// The code goes in the low word and the thumb position in the high word, as WM_HSCROLL and
// WM_VSCROLL carry them.
void Scroll(const CONTROL& control, UINT message, int code, int position = 0) {
    ::SendMessageA(control.HANDLE(), message, MAKEWPARAM(code, position), 0);
}

class JpegPicture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.Open()); }
    // EXPECT rather than ASSERT, since ASSERT cannot return from a function that returns a value;
    // the file is red under whatever paint draws.
    std::string Jpeg(const std::string& name, int width, int height, const Painter& paint = {}) {
        const std::string path = folder.Folder() + name;
        EXPECT_TRUE(WriteJpeg(path, width, height, kRed, paint));
        return path;
    }

    // Records message boxes in messageBoxes instead of showing them; members are built in this
    // order and torn down in reverse, so the window goes first, then the folder, then the seam.
    RecordingServices seam;
    const testing::ScratchFolder folder{"pictures"};  // goes after the window that shows its files
    PICTURESWINDOW window;
};

TEST_F(JpegPicture, WithoutAPictureShowsItsSizeCentred) {
    auto* control = window.Place<_BITMAPJPEG>(200, 150);
    control->SHOW();
    const ShownPixels shown(control->HANDLE());
    // Marks finds the box of everything not in the window colour, here the size text; its centre
    // must lie within 3 pixels of (100, 75), the middle of 200 x 150.
    const RECT text = shown.Marks(::GetSysColor(COLOR_WINDOW));
    ASSERT_LT(text.left, text.right) << "a text is shown";
    EXPECT_NEAR((text.left + text.right) / 2, 100, 3);
    EXPECT_NEAR((text.top + text.bottom) / 2, 75, 3);
    EXPECT_EQ(control->FILENAME(), "");
    EXPECT_FALSE(control->JPEGOK());
}

TEST_F(JpegPicture, FitStepsDownWhileAScrollBarIsShown) {
    const struct {
        int width, height, level;
    } cases[] = {{300, 200, -1}, {400, 300, -2}, {150, 100, 0}, {1500, 100, -7}};
    for (const auto& c : cases) {
        // A fresh control for each case, so one fit does not start from the zoom left by the case
        // before.
        auto* control = PlaceControl(window);
        control->FILENAME(Jpeg("fit.jpg", c.width, c.height));
        EXPECT_EQ(control->ZoomLevel(), c.level) << c.width << " x " << c.height;
        EXPECT_FALSE(HasBar(*control, SB_HORZ)) << c.width;
        EXPECT_FALSE(HasBar(*control, SB_VERT)) << c.width;
    }
}

TEST_F(JpegPicture, ZoomInFromTheFitMeasuresTheClientWithoutBars) {
    auto* control = PlaceControl(window);
    control->FILENAME(Jpeg("fit.jpg", 300, 200));
    // From the fit at -1 one step in reaches level 0, the picture's own size.
    control->MENU_ZOOMIN();
    EXPECT_EQ(control->ZoomLevel(), 0);
    EXPECT_EQ(control->ZOOM(), 0);
    ASSERT_TRUE(HasBar(*control, SB_HORZ));
    ASSERT_TRUE(HasBar(*control, SB_VERT));
    // The ranges are the picture less the whole 200 x 150 control, not the client left once bars
    // take space: 300 - 200 = 100 and 200 - 150 = 50.
    EXPECT_EQ(RangeOf(*control, SB_HORZ).MAX, 100);
    EXPECT_EQ(RangeOf(*control, SB_VERT).MAX, 50);
    EXPECT_EQ(control->ENABLEHORZSCROLLBAR(true)->BLOCKSIZE(), 10);
    EXPECT_EQ(control->ENABLEVERTSCROLLBAR(true)->BLOCKSIZE(), 150);
}

TEST_F(JpegPicture, LevelsPlaceThePicture) {
    auto* control = PlaceControl(window);
    control->FILENAME(Jpeg("small.jpg", 60, 40));
    const struct {
        int zoom;
        RECT drawn;
    } cases[] = {{0, {70, 55, 130, 95}}, {1, {0, 0, 120, 80}}, {-1, {85, 65, 115, 85}}, {99, {70, 55, 130, 95}}};
    for (const auto& c : cases) {
        control->ZOOM(c.zoom);
        const RECT drawn = ShownPixels(control->HANDLE()).Marks(kBlue);
        EXPECT_EQ(drawn.left, c.drawn.left) << c.zoom;
        EXPECT_EQ(drawn.top, c.drawn.top) << c.zoom;
        EXPECT_EQ(drawn.right, c.drawn.right) << c.zoom;
        EXPECT_EQ(drawn.bottom, c.drawn.bottom) << c.zoom;
    }
}

TEST_F(JpegPicture, ThePictureMovesWhenTheThumbIsReleased) {
    auto* control = PlaceControl(window);
    // Red on the left half, green on the right.
    control->FILENAME(Jpeg("halves.jpg", 300, 200, [](const testing::MemoryCanvas& canvas) {
        canvas.Fill({150, 0, 300, 200}, kGreen);
    }));
    control->ZOOM(0);
    // At level 0 with the picture wider than the control, x = 140 shows picture column 140 plus
    // the scroll position: red left of 150 at position 0, green at position 100.
    const auto at140 = [&] { return ShownPixels(control->HANDLE()).At(140, 20); };
    ASSERT_TRUE(Near(at140(), kRed));

    // While the thumb is dragged neither the bar's position nor the picture changes; both move
    // only when SB_THUMBPOSITION arrives.
    Scroll(*control, WM_HSCROLL, SB_THUMBTRACK, 100);
    EXPECT_TRUE(Near(at140(), kRed)) << "dragging moves nothing";
    EXPECT_EQ(::GetScrollPos(control->HANDLE(), SB_HORZ), 0);
    Scroll(*control, WM_HSCROLL, SB_THUMBPOSITION, 100);
    EXPECT_EQ(::GetScrollPos(control->HANDLE(), SB_HORZ), 100);
    EXPECT_TRUE(Near(at140(), kGreen)) << std::hex << at140();

    // Each step starts where the one before left off: a line moves 1, a horizontal page 10, a
    // vertical page down from 0 reaches the end 50, positions stop at the range end 100, and
    // SB_ENDSCROLL moves nothing.
    const struct {
        UINT message;
        int bar, code, before, after;
    } steps[] = {
        {WM_HSCROLL, SB_HORZ, SB_LINEUP, 100, 99},    {WM_HSCROLL, SB_HORZ, SB_PAGEUP, 99, 89},
        {WM_HSCROLL, SB_HORZ, SB_PAGEDOWN, 89, 99},   {WM_HSCROLL, SB_HORZ, SB_LINEDOWN, 99, 100},
        {WM_HSCROLL, SB_HORZ, SB_LINEDOWN, 100, 100}, {WM_VSCROLL, SB_VERT, SB_PAGEDOWN, 0, 50},
        {WM_VSCROLL, SB_VERT, SB_PAGEUP, 50, 0},      {WM_VSCROLL, SB_VERT, SB_ENDSCROLL, 0, 0},
    };
    for (const auto& s : steps) {
        ASSERT_EQ(::GetScrollPos(control->HANDLE(), s.bar), s.before) << s.code;
        Scroll(*control, s.message, s.code);
        EXPECT_EQ(::GetScrollPos(control->HANDLE(), s.bar), s.after) << s.code;
    }
}

TEST_F(JpegPicture, AFailedLoadLeavesNoPictureOnTheScreen) {
    const std::string good = Jpeg("good.jpg", 300, 200);
    const std::string whole = ReadBytes(good);
    WriteBytes(folder.Folder() + "cut.jpg", whole.substr(0, whole.size() / 2));
    WriteBytes(folder.Folder() + "empty.jpg", "");
    ASSERT_TRUE(WriteEncoded(folder.Folder() + "png.jpg", 50, 50, kRed, L"image/png"));
    const struct {
        std::string name;
        std::string text;
    } cases[] = {
        {folder.Folder() + "cut.jpg", "Invalid JPEG File : " + folder.Folder() + "cut.jpg"},
        {folder.Folder() + "empty.jpg", "Invalid JPEG File : " + folder.Folder() + "empty.jpg"},
        {folder.Folder() + "png.jpg", "Invalid JPEG File : " + folder.Folder() + "png.jpg"},
        {folder.Folder() + "missing.jpg", "Missing file : " + folder.Folder() + "missing.jpg"},
    };
    auto* control = PlaceControl(window);
    for (const auto& c : cases) {
        // Each case starts from the good picture at level 0, so the bars and the red are there to
        // be taken away.
        control->FILENAME(good);
        control->ZOOM(0);
        ASSERT_TRUE(HasBar(*control, SB_HORZ));
        // Clears whatever the good load recorded, so only the failed load's box is counted.
        seam.messageBoxes.clear();
        control->FILENAME(c.name);
        ASSERT_EQ(seam.messageBoxes.size(), 1u) << c.name;
        // rfind from position 0 finds the text only at the start, so this checks that the message
        // begins with it.
        EXPECT_EQ(seam.messageBoxes[0].text.rfind(c.text, 0), 0u) << seam.messageBoxes[0].text;
        EXPECT_NE(seam.messageBoxes[0].text.find("PROGRAMMER INFORMATION"), std::string::npos);
        EXPECT_FALSE(control->JPEGOK()) << c.name;
        EXPECT_EQ(control->FILENAME(), "") << c.name;
        EXPECT_FALSE(HasBar(*control, SB_HORZ)) << c.name;
        EXPECT_FALSE(ShownPixels(control->HANDLE()).Has(kRed)) << c.name;
    }
}

TEST_F(JpegPicture, RemovingAndResizingKeepTheZoom) {
    auto* control = PlaceControl(window);
    const std::string file = Jpeg("photo.jpg", 300, 200);
    control->FILENAME(file);
    control->ZOOM(0);
    EXPECT_EQ(control->FILENAMEEX(), "photo.jpg");

    // Resizing keeps level 0 and does not recompute the horizontal range from the new width.
    control->SIZE(DIMENSION{240, 180});
    EXPECT_EQ(control->ZoomLevel(), 0);
    EXPECT_EQ(RangeOf(*control, SB_HORZ).MAX, 100) << "the ranges wait for the next zoom";

    // Removing the picture leaves the zoom at 0, takes the bars away and leaves the file on disk.
    control->MENU_REMOVEJPEG();
    EXPECT_FALSE(control->JPEGOK());
    EXPECT_EQ(control->ZOOM(), 0);
    EXPECT_FALSE(HasBar(*control, SB_HORZ));
    EXPECT_EQ(::GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES, true) << "the file stays";
}

}  // namespace
}  // namespace brinsolate::test
