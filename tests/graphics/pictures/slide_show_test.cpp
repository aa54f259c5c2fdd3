// The slide show on driven timer ticks: which numbered file each tick
// shows, gaps, a new stem, the end of the two digits; and the single
// picture show. Each file is one colour, so the centre pixel names it.
#include <gtest/gtest.h>

#include <map>

#include "choices/jpeg/jpeg_slide_show.h"
#include "pictures_window.h"
#include "platform/gui/brush.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/gui/testing/shown_pixels.h"
#include "platform/runtime/testing/recording_services.h"
#include "test_pictures.h"

namespace brinsolate::test {
namespace {

using testing::ShownPixels;

// Black is the brush every show is given, so a black centre means no picture drew there; white is
// what the text test searches for.
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
// Any two of these colours differ by 255 in some channel, so a pixel within Near's default 40 of
// one is far from all the others and names a single letter despite JPEG noise.
const std::map<char, COLORREF> kColors = {
    {'R', RGB(255, 0, 0)}, {'G', RGB(0, 255, 0)}, {'B', RGB(0, 0, 255)}, {'Y', RGB(255, 255, 0)}};

// The letter of the colour the centre shows; '-' for the black background.
char Shown(const CONTROL& control) {
    const ShownPixels shown(control.HANDLE());
    const COLORREF centre = shown.At(shown.Width() / 2, shown.Height() / 2);
    if (centre == kBlack) return '-';
    for (const auto& [letter, color] : kColors)
        if (Near(centre, color)) return letter;
    return '?';
}

// SendMessage delivers the WM_TIMER synchronously, so the show has handled the tick when this
// returns and no real timer interval is waited for.
void Tick(const CONTROL& control) { ::SendMessageA(control.HANDLE(), WM_TIMER, 1001, 0); }

class SlideShow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.Open()); }
    // Each call adds a new control to the window, so each case of a test starts with a show that
    // has not ticked yet.
    _BITMAPJPEGSLIDESHOW* Place() {
        auto* show = window.Place<_BITMAPJPEGSLIDESHOW>(120, 60);
        show->BACKGROUND(std::make_shared<BRUSH>(COLOR::FromColorRef(kBlack)));
        show->SHOW();
        return show;
    }
    // Writes the numbered files of a stem: {number, colour letter}.
    std::string Series(const std::string& stem, const std::map<int, char>& files) {
        const std::string path = folder.Folder() + stem;
        // Only the numbers in the map are written, so a gap in the numbers is a file that does not
        // exist.
        for (const auto& [number, letter] : files)
            EXPECT_TRUE(
                WriteJpeg(_BITMAPJPEGSLIDESHOW::PictureName(path, std::uint16_t(number)), 40, 20, kColors.at(letter)));
        return path;
    }
    // What the assign and then each tick shows.
    std::string Run(_BITMAPJPEGSLIDESHOW& show, const std::string& stem, int ticks) {
        show.PATH(stem);
        // One letter for the assignment plus one per tick: three files R, G, B and four ticks give
        // "RGBRG".
        std::string seen(1, Shown(show));
        for (int i = 0; i < ticks; ++i) {
            Tick(show);
            seen += Shown(show);
        }
        return seen;
    }

    // Records message boxes instead of showing them, so tests can check that nothing was reported.
    RecordingServices seam;
    const testing::ScratchFolder folder{"pictures"};  // goes after the window that shows its files
    PICTURESWINDOW window;
};

TEST_F(SlideShow, CyclesThroughTheNumberedFiles) {
    const struct {
        const char* name;
        std::map<int, char> files;
        std::string seen;
    } cases[] = {
        {"01 to 03", {{1, 'R'}, {2, 'G'}, {3, 'B'}}, "RGBRG"},
        {"only 01", {{1, 'R'}}, "RRRRR"},
        {"a gap ends the series", {{1, 'R'}, {2, 'G'}, {4, 'Y'}}, "RGRGR"},
        {"no file: the background", {}, "-----"},
        {"no 01: 02 on every other tick", {{2, 'G'}}, "-G-G-"},
    };
    // Each case gets its own stem, Stem1 to Stem5, so files written for one case never join
    // another's series.
    int stem = 0;
    for (const auto& c : cases) {
        auto* show = Place();
        EXPECT_EQ(Run(*show, Series("Stem" + std::to_string(++stem), c.files), 4), c.seen) << c.name;
    }
    EXPECT_TRUE(seam.messageBoxes.empty()) << "nothing is reported";
}

TEST_F(SlideShow, ANewStemGoesOnWithTheNextNumber) {
    const std::string first = Series("First", {{1, 'R'}, {2, 'R'}, {3, 'R'}});
    const std::string longer = Series("Longer", {{1, 'G'}, {4, 'B'}});
    const std::string shorter = Series("Shorter", {{1, 'Y'}, {2, 'R'}});
    // PATH keeps the number and moves on to 04: Longer has an 04, blue; Shorter has none and falls
    // back to its 01, yellow.
    for (const auto& [stem, next] : {std::pair{longer, 'B'}, {shorter, 'Y'}}) {
        auto* show = Place();
        Run(*show, first, 2);  // picture 03 shows
        show->PATH(stem);
        EXPECT_EQ(Shown(*show), next) << stem;
    }
}

TEST_F(SlideShow, AfterPicture99ComesPicture01) {
    std::map<int, char> files;
    for (int n = 1; n <= 99; ++n) files[n] = n == 1 ? 'R' : 'G';
    const std::string stem = Series("Long", files);
    // A blue 100 lies next to the 99 numbered files, so going past 99 would show as a 'B'.
    ASSERT_TRUE(WriteJpeg(stem + " 100.jpg", 40, 20, kColors.at('B')));
    auto* show = Place();
    const std::string seen = Run(*show, stem, 99);
    // The assignment shows 01, ticks 1 to 98 show 02 to 99, and tick 99 shows 01 again: 100
    // letters.
    EXPECT_EQ(seen, "R" + std::string(98, 'G') + "R");
}

TEST_F(SlideShow, AnUndecodableFileShowsTheBackground) {
    const std::string stem = Series("Bad", {{1, 'R'}, {3, 'B'}});
    WriteBytes(_BITMAPJPEGSLIDESHOW::PictureName(stem, 2), "not a picture");
    auto* show = Place();
    // The undecodable 02 shows the background but the series goes on to 03, unlike a missing file;
    // 04 is missing, so the fourth letter is 01 again.
    EXPECT_EQ(Run(*show, stem, 3), "R-BR");
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST_F(SlideShow, TicksEveryThreeSecondsFromItsCreation) {
    const std::string stem = Series("Timed", {{1, 'R'}, {2, 'G'}});
    auto* show = Place();
    show->PATH(stem);
    ASSERT_EQ(Shown(*show), 'R');
    // 2.5 s of real messages stay inside the three seconds, then at most 1.5 s more must bring 02.
    testing::PumpFor(2500);
    EXPECT_EQ(Shown(*show), 'R');
    EXPECT_TRUE(testing::PumpUntil([&] { return Shown(*show) == 'G'; }, 1500));
}

TEST_F(SlideShow, WritesItsTextInWhiteAtTheBottomRight) {
    const std::string stem = Series("Text", {{1, 'R'}});
    auto* show = Place();
    show->PATH(stem);
    EXPECT_FALSE(ShownPixels(show->HANDLE()).Has(kWhite));
    show->CCOPYRIGHT = "(c) X";
    ::InvalidateRect(show->HANDLE(), nullptr, TRUE);
    const RECT text = ShownPixels(show->HANDLE()).BoxOf(kWhite);
    ASSERT_LT(text.left, text.right);
    // In the 120 by 60 control, left past 60 is the right half, top past 30 the lower half, and
    // right below 115 keeps a margin.
    EXPECT_GT(text.left, 60) << "on the right";
    EXPECT_GT(text.top, 30) << "at the bottom";
    EXPECT_LT(text.right, 120 - 5) << "three blanks before the edge";
}

TEST_F(SlideShow, TheSinglePictureShowPlacesItsPicture) {
    const std::string file = folder.Folder() + "single.jpg";
    ASSERT_TRUE(WriteJpeg(file, 40, 20, kColors.at('R')));
    const struct {
        bool centre;
        RECT drawn;
    } cases[] = {{false, {0, 0, 40, 20}}, {true, {40, 20, 80, 40}}};
    for (const auto& c : cases) {
        auto* show = window.Place<_BITMAPJPEGSHOW>(120, 60);
        show->BACKGROUND(std::make_shared<BRUSH>(COLOR::FromColorRef(kBlack)));
        show->SHOW();
        show->LCENTERIMAGE = c.centre;
        show->PATH(file);
        const RECT drawn = ShownPixels(show->HANDLE()).Marks(kBlack);
        EXPECT_EQ(drawn.left, c.drawn.left) << c.centre;
        EXPECT_EQ(drawn.top, c.drawn.top) << c.centre;
        EXPECT_EQ(drawn.right, c.drawn.right) << c.centre;
        EXPECT_EQ(drawn.bottom, c.drawn.bottom) << c.centre;
        show->PATH(folder.Folder() + "missing.jpg");
        // A missing file leaves all 7200 pixels black, so the earlier picture is gone.
        EXPECT_EQ(ShownPixels(show->HANDLE()).Count(kBlack), 120 * 60) << c.centre;
    }
}

}  // namespace
}  // namespace brinsolate::test
