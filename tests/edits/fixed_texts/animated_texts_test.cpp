// The animated and composed texts on driven ticks: the blinking text's
// blank phase, the colourful text's colours, the marquee's period, the
// clock on the services' clock and the text with its ending.
#include <gtest/gtest.h>

#include <cmath>

#include "core/helpers/casting_helpers.h"
#include "core/settings/global_settings.h"
#include "edits/fixed_texts/blinking_text.h"
#include "edits/fixed_texts/colorful_text.h"
#include "edits/fixed_texts/moving_text.h"
#include "edits/fixed_texts/running_clock.h"
#include "edits/fixed_texts/text_with_ending.h"
#include "platform/gui/brush.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/random.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/gui/testing/shown_pixels.h"
#include "texts_dialog.h"

namespace brinsolate::test {

using testing::ShownPixels;

namespace {

// The animation timer id drives the blinking, colourful and moving texts; the clock timer id
// drives the running clock, and as shown below the clock ignores the other id.
constexpr UINT_PTR kAnimationTimer = 2001;
constexpr UINT_PTR kClockTimer = 1000;

// SendMessageA is synchronous, so the tick has been handled when Tick returns.
void Tick(CONTROL& text, UINT_PTR timer = kAnimationTimer) { ::SendMessageA(text.HANDLE(), WM_TIMER, timer, 0); }

// Marks the program as reporting an error for a scope.
class ErrorBeingReported {
public:
    // Raises the global error flag for the object's lifetime and lowers it in the destructor.
    ErrorBeingReported() { GLOBALERRORSET(true); }
    ~ErrorBeingReported() { GLOBALERRORSET(false); }
};

// TRUE when the text shows nothing but `background`.
bool Blank(const CONTROL& text, COLORREF background) {
    // Compares the count of background pixels with the whole area, so a single other pixel makes
    // the text not blank.
    const ShownPixels shown(text.HANDLE());
    return shown.Count(background) == shown.Width() * shown.Height();
}

TEST(BlinkingText, AlternatesBetweenItsTextAndItsBareBackground) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const struct {
        const char* name;
        std::shared_ptr<BRUSH> brush;
        COLORREF blank;
    } cases[] = {
        {"with a brush", std::make_shared<BRUSH>(COLOR(3)), COLOR(3).Value()},
        {"without a brush", nullptr, face},
    };
    // Each case makes a fresh text that starts in its visible phase. The blank colour is the
    // brush's when one is set, else the button face. Each text is hidden at the end of its case.
    for (const auto& c : cases) {
        auto* text = dialog.Make<FIXEDTEXTBLINKING>(900, POINT{10, 10}, DIMENSION{100, 20}, "WWWW", WS_VISIBLE);
        if (c.brush) text->BACKGROUND(c.brush);
        ::InvalidateRect(text->HANDLE(), nullptr, TRUE);
        EXPECT_FALSE(Blank(*text, c.blank)) << c.name << ": starts visible";
        Tick(*text);
        EXPECT_TRUE(Blank(*text, c.blank)) << c.name;
        Tick(*text);
        EXPECT_FALSE(Blank(*text, c.blank)) << c.name;
        text->HIDE();
    }
}

// A tick while hidden does not advance the phase, and neither does a tick while an error is
// reported. The next free tick blanks the text. An error tick taken in the blank phase leaves it
// blank rather than forcing the text back.
TEST(BlinkingText, AHiddenTextAndAnErrorReportKeepThePhase) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* text = dialog.Make<FIXEDTEXTBLINKING>(900, POINT{10, 10}, DIMENSION{100, 20}, "WWWW", WS_VISIBLE);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    text->HIDE();
    Tick(*text);
    text->SHOW();
    EXPECT_FALSE(Blank(*text, face)) << "hidden, the tick changed nothing";
    {
        const ErrorBeingReported error;
        Tick(*text);
        EXPECT_FALSE(Blank(*text, face));
    }
    Tick(*text);
    EXPECT_TRUE(Blank(*text, face));
    {
        const ErrorBeingReported error;
        Tick(*text);
        ::InvalidateRect(text->HANDLE(), nullptr, FALSE);
        EXPECT_TRUE(Blank(*text, face)) << "caught blank, it stays blank";
    }
}

// With WS_EX_TRANSPARENT the blank phase paints nothing, so the black letters already on screen
// remain.
TEST(BlinkingText, ATransparentTextPaintsNothingInItsBlankPhase) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* text =
        dialog.Make<FIXEDTEXTBLINKING>(900, POINT{10, 10}, DIMENSION{100, 20}, "WWWW", WS_VISIBLE, WS_EX_TRANSPARENT);
    const int letters = ShownPixels(text->HANDLE()).Count(RGB(0, 0, 0));
    ASSERT_GT(letters, 0);
    Tick(*text);
    EXPECT_EQ(ShownPixels(text->HANDLE()).Count(RGB(0, 0, 0)), letters) << "what was there stays";
}

// Making three texts back to back must take under 500 ms. The third then goes blank within two
// seconds with no ticks from the test.
TEST(BlinkingText, CreationReturnsAtOnceAndTheTimerRuns) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    const DWORD start = ::GetTickCount();
    FIXEDTEXTBLINKING* texts[3] = {};
    for (auto*& text : texts)
        text = dialog.Make<FIXEDTEXTBLINKING>(900, POINT{10, 10}, DIMENSION{100, 20}, "WWWW", WS_VISIBLE);
    EXPECT_LT(::GetTickCount() - start, 500u) << "no waiting for the clock's next second";
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    EXPECT_TRUE(testing::PumpUntil([&] { return Blank(*texts[2], face); }, 2000)) << "its own timer blinks it";
}

// Seeding with 4242 and taking three draws, each scaled by 255 and rounded, gives the expected
// colour. Reseeding before the repaint makes the paint use those same three draws, while the brush
// colour stays the most common pixel.
TEST(ColorfulText, PaintsItsTextInThreeDrawsOfTheRandomGenerator) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* text = dialog.Make<FIXEDTEXTCOLORFULL>(900, POINT{10, 10}, DIMENSION{100, 20}, "WWWW", WS_VISIBLE);
    text->BACKGROUND(std::make_shared<BRUSH>(COLOR(7)));
    // Taking the pixels here lets the first paint happen before seeding, so only the later repaint
    // consumes the seeded draws.
    ShownPixels(text->HANDLE());
    Random(4242);
    const int red = int(std::lround(Random() * 255)), green = int(std::lround(Random() * 255)),
              blue = int(std::lround(Random() * 255));
    Random(4242);
    ::InvalidateRect(text->HANDLE(), nullptr, TRUE);
    const ShownPixels shown(text->HANDLE());
    EXPECT_EQ(shown.Most(), COLOR(7).Value());
    EXPECT_TRUE(shown.Has(TCRGB(red, green, blue)));
}

// The random numbers a tick used: 3 when it repainted, 0 when it did not.
int DrawsOfATick(CONTROL& text) {
    // nth reseeds with 99 and returns the n-th draw. After a tick seeded with 99, the next draw
    // equals the 4th if the tick's paint used three draws and the 1st if it used none; any other
    // value gives -1.
    const auto nth = [](int n) {
        Random(99);
        double r = 0;
        for (int i = 0; i < n; ++i) r = Random();
        return r;
    };
    ::UpdateWindow(text.HANDLE());
    Random(99);
    Tick(text);
    const double next = Random();
    return next == nth(4) ? 3 : next == nth(1) ? 0 : -1;
}

// A normal tick repaints with three draws; while an error is reported the tick repaints nothing.
TEST(ColorfulText, RepaintsOnEveryTickButNotWhileAnErrorIsReported) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* text = dialog.Make<FIXEDTEXTCOLORFULL>(900, POINT{10, 10}, DIMENSION{100, 20}, "WWWW", WS_VISIBLE);
    EXPECT_EQ(DrawsOfATick(*text), 3);
    const ErrorBeingReported error;
    EXPECT_EQ(DrawsOfATick(*text), 0);
}

TEST(ColorfulText, HonoursTheAlignmentStylesAndTheMargin) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    const COLORREF white = COLOR(7).Value();
    // Where the letters are, on a white text area of 120 x 40.
    const auto letters = [&](DWORD style, int margin, const char* caption = "WW") {
        auto* text =
            dialog.Make<FIXEDTEXTCOLORFULL>(900, POINT{10, 10}, DIMENSION{120, 40}, caption, WS_VISIBLE | style);
        text->BACKGROUND(std::make_shared<BRUSH>(COLOR(7)));
        text->MARGIN(margin);
        const RECT marks = ShownPixels(text->HANDLE()).Marks(white);
        text->HIDE();
        return marks;
    };
    // Left letters start within a pixel of the edge and right ones end within a pixel of 120.
    // Centred letters leave equal room on both sides, give or take one. A margin of 10 keeps the
    // letters 10 pixels in from the aligned edge.
    const RECT left = letters(0, 0), right = letters(SS_RIGHT, 0), centred = letters(SS_CENTER, 0);
    EXPECT_LE(left.left, 1);
    EXPECT_GE(right.right, 119);
    EXPECT_NEAR(centred.left, 120 - centred.right, 1);
    EXPECT_LE(letters(SS_RIGHT, 10).right, 110);
    EXPECT_GE(letters(0, 10).left, 10);
    const RECT middle = letters(SS_CENTERIMAGE, 0);
    EXPECT_NEAR(middle.top, 40 - middle.bottom, 2) << "SS_CENTERIMAGE centres the line";
    // Without SS_CENTERIMAGE the line sits at the top, so the letters start at the ink top of the
    // dialog's font, within a pixel.
    const TextInk ink = TextInkOf(reinterpret_cast<HFONT>(::SendMessageA(dialog.HANDLE(), WM_GETFONT, 0, 0)), "WW");
    EXPECT_NEAR(left.top, ink.top, 1) << "the line at the top";
    // Without SS_NOPREFIX the & marks the next letter and is not drawn, so "&W" is narrower than
    // with the style.
    const RECT prefix = letters(0, 0, "&W"), noPrefix = letters(SS_NOPREFIX, 0, "&W");
    EXPECT_GT(noPrefix.right - noPrefix.left, prefix.right - prefix.left) << "SS_NOPREFIX shows the &";
}

TEST(MovingText, RunsThroughItsPeriodOfTextAndTenBlanks) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* text = dialog.Make<FIXEDTEXTMOVING>(900, POINT{10, 10}, DIMENSION{100, 20}, "Hello");
    text->SHOW();  // made in code, the marquee takes no style of its own
    // One period is the text followed by ten blanks, 15 characters in all.
    const std::string period = "Hello          ";
    EXPECT_EQ(text->CAPTION().substr(0, 15), period) << "the text given at creation runs";
    text->CAPTION("ABCDE");
    const std::string abcde = "ABCDE          ";
    const struct {
        int ticks;  // in all, from the caption on
        std::string start;
    } cases[] = {
        {1, abcde + abcde}, {2, abcde.substr(1) + abcde}, {15, " " + abcde}, {16, abcde + abcde}, {30, " " + abcde}};
    int ticked = 0;
    for (const auto& c : cases) {
        for (; ticked < c.ticks; ++ticked) Tick(*text);
        EXPECT_EQ(text->CAPTION().substr(0, c.start.size()), c.start) << "after " << c.ticks << " ticks";
    }
    // Neither a tick while hidden nor one while an error is reported moves the marquee.
    const std::string shown = text->CAPTION();
    text->HIDE();
    Tick(*text);
    EXPECT_EQ(text->CAPTION(), shown) << "a hidden marquee stands still";
    text->SHOW();
    const ErrorBeingReported error;
    Tick(*text);
    EXPECT_EQ(text->CAPTION(), shown);
}

TEST(RunningClock, ShowsTheServicesTimeAndNothingElse) {
    RecordingServices seam;
    // The caption is the services' time as HH:MM:SS, and setting another caption does not replace
    // it.
    seam.now.hour = 9, seam.now.minute = 5, seam.now.second = 7;
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* clock = dialog.Make<_FTTIME24RUNNING>(900, POINT{10, 10}, DIMENSION{100, 20}, "", WS_VISIBLE);
    EXPECT_EQ(clock->CAPTION(), "09:05:07");
    clock->CAPTION("other");
    EXPECT_EQ(clock->CAPTION(), "09:05:07");
    seam.now.hour = 23, seam.now.second = 59;
    Tick(*clock, kAnimationTimer);
    EXPECT_EQ(clock->CAPTION(), "09:05:07") << "only its own timer";
    Tick(*clock, kClockTimer);
    EXPECT_EQ(clock->CAPTION(), "23:05:59");

    // After TIMERKILL, pumping for 1300 ms, past a whole second, leaves the caption unchanged.
    // TIMERSET makes it follow the services' time again within two seconds.
    clock->TIMERKILL();
    seam.now.hour = 0;
    testing::PumpFor(1300);
    EXPECT_EQ(clock->CAPTION(), "23:05:59") << "stopped";
    clock->TIMERSET();
    EXPECT_TRUE(testing::PumpUntil([&] { return clock->CAPTION() == "00:05:59"; }, 2000)) << "running again";
}

TEST(TextWithEnding, ShowsTheEndingFromTheNextCaptionOn) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* text = dialog.Make<FIXEDTEXTEX>(900, POINT{10, 10}, DIMENSION{100, 20}, "12", WS_VISIBLE);
    // The ending is not added to the current caption. Each later caption change carries it,
    // whether made through CAPTION or TEXTVALUE.
    text->CAPTIONTEXTEND(" %");
    EXPECT_EQ(text->CAPTION(), "12");
    text->CAPTION("15");
    EXPECT_EQ(text->CAPTION(), "15 %");
    text->TEXTVALUE("20");
    EXPECT_EQ(text->CAPTION(), "20 %") << "every caption change of the layer";
}

}  // namespace
}  // namespace brinsolate::test
