// The bitmap button paints itself: bitmap and caption centred as one group,
// pressed, focused, flat and disabled looks, read back from real buttons and
// compared pixel by pixel with the look drawn from the layout rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "button_pixels.h"
#include "button_test_windows.h"
#include "platform/gui/brush.h"
#include "platform/gui/font.h"

namespace brinsolate::test {
namespace {

// The size given to each placed button unless a case narrows it; the centring numbers below are
// worked from 140 by 30.
constexpr int kWidth = 140, kHeight = 30;

// LookDifferences compares the button as shown with the look drawn from the rules, inside an inset
// border; on a mismatch, the first differing point goes into the message.
void ExpectLooks(const CONTROL& button, const Look& look, int inset, const std::string& what) {
    const Differences differences = LookDifferences(button, look, inset);
    EXPECT_EQ(differences.count, 0) << what << ": first at " << differences.first;
}

// english is declared before window, so the English scope is open before the window is created and
// stays open until after the window is destroyed.
class BitmapButtonPainting : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        window.SHOW();
        ::SetForegroundWindow(window.HANDLE());
    }
    // A null picture leaves the button without any bitmap.
    _PUSHBUTTONBITMAP* Place(const std::string& caption, const char* picture, int width = kWidth) {
        auto* button = window.Place<_PUSHBUTTONBITMAP>(DIMENSION{width, kHeight}, "Made");
        if (picture) button->BITMAP(std::make_shared<_BITMAP>(RESOURCEID(picture)));
        button->CAPTION(caption);
        return button;
    }
    HBITMAP Picture(const _PUSHBUTTONBITMAP& button) const { return button.BITMAP()->HANDLE(); }

    const Language english{kEnglish};
    BUTTONSWINDOW window;
};

TEST_F(BitmapButtonPainting, BitmapAndCaptionAreCentredAsOneGroup) {
    struct Case {
        const char* what;
        const char* caption;
        const char* picture;
        int width;
    };
    const Case cases[] = {
        {"no bitmap: the text in the middle", "Save", nullptr, kWidth},
        {"a bitmap whose resource is missing counts as none", "Save", "NOSUCHBITMAP", kWidth},
        {"bitmap and text", "Save", "BMPSAVE", kWidth},
        {"empty caption: the gap still counts", "", "BMPSAVE", kWidth},
        {"the \"&\" is measured, not drawn", "&Save", "BMPSAVE", kWidth},
        {"a text wider than the button cuts the bitmap at the left", "A caption far wider than this", "BMPSAVE", 60},
    };
    for (const Case& c : cases) {
        auto* button = Place(c.caption, c.picture, c.width);
        Look look{c.caption};
        // A resource that does not exist can leave a bitmap object with a null handle, so the
        // expected look then gets no picture, matching the case that counts it as none.
        if (button->BITMAP() && button->BITMAP()->HANDLE()) look.picture = Picture(*button);
        ExpectLooks(*button, look, 3, c.what);
        button->HIDE();  // the next one takes its place
    }
}

TEST_F(BitmapButtonPainting, EmptyCaptionPutsTheBitmapTwoPixelsLeftOfTheMiddle) {
    auto* button = Place("", "BMPSAVE");  // 17 x 16
    const auto shown = Shot(button->HANDLE());
    const Differences differences =
        Compare(*shown, *Draw(Look{"", Picture(*button)}, kWidth, kHeight), Inside(3, kWidth, kHeight));
    ASSERT_EQ(differences.count, 0) << differences.first;
    // The picture's own first and last painted columns: its margins are the face.
    const COLORREF faceColor = ::GetSysColor(COLOR_BTNFACE);
    // 17 by 16 is BMPSAVE's size; the canvas is filled with the face colour, so after the copy,
    // only the bitmap's painted columns differ from the face.
    const testing::MemoryCanvas art(17, 16, faceColor);
    {
        // Scoped so the source context holding the bitmap is released before the canvas is read.
        const MemoryContext source(art.Dc(), Picture(*button));
        ::BitBlt(art.Dc(), 0, 0, 17, 16, source.get(), 0, 0, SRCCOPY);
    }
    std::vector<int> painted;
    for (int x = 0; x < 17; ++x)
        if (CountOf(art, faceColor, {x, 0, x + 1, 16}) < 16) painted.push_back(x);
    ASSERT_FALSE(painted.empty());
    // (140 - (17 + 4)) / 2 = 59: the bitmap's middle, 67.5, is 2.5 pixels left of 70.
    const int first = 59 + painted.front(), last = 59 + painted.back();
    // A look with neither text nor picture is the bare face, so any difference from it marks
    // something drawn.
    const auto face = Draw(Look{}, kWidth, kHeight);
    EXPECT_EQ(Compare(*shown, *face, {3, 3, first, kHeight - 3}).count, 0) << "nothing left of the bitmap";
    // Rows 7 to 23 are where the 16-pixel bitmap sits, since (30 - 16) / 2 = 7 from the top.
    EXPECT_GT(Compare(*shown, *face, {first, 7, first + 1, 23}).count, 0) << "the bitmap's first painted column";
    EXPECT_GT(Compare(*shown, *face, {last, 7, last + 1, 23}).count, 0) << "the bitmap's last painted column";
    EXPECT_EQ(Compare(*shown, *face, {last + 1, 3, kWidth - 3, kHeight - 3}).count, 0) << "nothing right of it";
}

TEST_F(BitmapButtonPainting, HotKeyTextsStandBesideTheCaption) {
    auto* button = Place("&Find", "BMPFIND");
    button->CAPTIONHOTKEYLEFT("Ctrl+F");
    button->CAPTIONHOTKEYRIGHT("F3");
    // The expected text is one string: the left hot-key text, a blank, the caption, a blank, then
    // the right text; clearing the left text drops both it and its blank.
    ExpectLooks(*button, Look{"Ctrl+F &Find F3", Picture(*button)}, 3, "both texts");
    button->CAPTIONHOTKEYLEFT("");
    ExpectLooks(*button, Look{"&Find F3", Picture(*button)}, 3, "only the right one");
}

// All cases share one bitmap and its disabled twin. Each case places a fresh button and gives it
// the bitmap, plus the twin only when the case asks for it. It then sets "&Save", acts, and
// compares with the case's look plus the bitmap.
TEST_F(BitmapButtonPainting, StatesChangeTheLook) {
    const auto glyph = std::make_shared<_BITMAP>(RESOURCEID("BMPSAVE"));
    const auto disabledGlyph = std::make_shared<_BITMAP>(RESOURCEID("BMPSAVEDISABLE"));
    struct Case {
        const char* what;
        bool disabledPicture;
        std::function<void(_PUSHBUTTONBITMAP&)> act;
        Look look;
        int inset;
    };
    const Case cases[] = {
        {"pressed: one pixel right and down, the bitmap cut",
         true,
         [](auto& b) { ::SendMessageA(b.HANDLE(), BM_SETSTATE, 1, 0); },
         {.text = "&Save", .pressed = true},
         3},
        {"focused: focus rectangle 4 pixels inside, 3 on the left",
         true,
         [](auto& b) { b.SETFOCUS(); },
         {.text = "&Save", .focusInset = 4, .focusInsetLeft = 3},
         3},
        {"flat and focused: 2 pixels on every side",
         true,
         [](auto& b) {
             // The flat style is set before focusing, and this case compares from a 2-pixel inset
             // rather than 3, so the nearer focus rectangle lies inside the compared area.
             b.SETSTYLE(BS_FLAT, true);
             b.SETFOCUS();
         },
         {.text = "&Save", .focusInset = 2, .focusInsetLeft = 2},
         2},
        {"disabled: the disabled bitmap embossed, the caption etched",
         true,
         [](auto& b) { b.DISABLE(); },
         {.text = "&Save", .greyed = true, .disabledPicture = disabledGlyph->HANDLE()},
         3},
        {"disabled without a disabled bitmap: the bitmap as it is",
         false,
         [](auto& b) { b.DISABLE(); },
         {.text = "&Save", .greyed = true},
         3},
        {"greyed while the window lost the focus to a dialog",
         true,
         [](auto& b) { b.OWNERLOSTFOCUSDISABLE(true); },
         {.text = "&Save", .greyed = true, .disabledPicture = disabledGlyph->HANDLE()},
         3},
    };
    for (const Case& c : cases) {
        auto* button = window.Place<_PUSHBUTTONBITMAP>(DIMENSION{kWidth, kHeight}, "Made");
        button->BITMAP(glyph);
        if (c.disabledPicture) button->BITMAPDISABLED(disabledGlyph);
        button->CAPTION("&Save");
        c.act(*button);
        Look look = c.look;
        look.picture = glyph->HANDLE();
        ExpectLooks(*button, look, c.inset, c.what);
        // Only the focused cases have a non-zero focusInset; for them, the outermost left and
        // right columns at the middle row, 15, must be black.
        if (c.look.focusInset) {
            // Pressed, the pushed frame covers it.
            const auto shown = Shot(button->HANDLE());
            EXPECT_EQ(shown->Pixel(0, kHeight / 2), RGB(0, 0, 0)) << c.what << ": black border";
            EXPECT_EQ(shown->Pixel(kWidth - 1, kHeight / 2), RGB(0, 0, 0)) << c.what << ": black border";
        }
        button->HIDE();  // the next one takes its place
    }
}

// As on the main window: a glyph and its twin on a disabled button show the
// glyph's shape in grey on the face, not a grey block.
TEST_F(BitmapButtonPainting, DisabledPictureShowsItsShapeNotABlock) {
    for (const std::string glyph : {"BMPSTART", "BMPDOCUMENT", "BMPUSER", "BMPCLOSE"}) {
        auto* button = Place("", glyph.c_str());
        const auto twin = std::make_shared<_BITMAP>(RESOURCEID(glyph + "DISABLE"));
        button->BITMAPDISABLED(twin);
        button->DISABLE();
        const DIMENSION size = twin->SIZE();
        // Worked for BMPSTART, 22 by 14: left = (140 - 26) / 2 = 57 and top = (30 - 14) / 2 = 8.
        // That gives a 308-pixel area, which needs over 30 shadow pixels and over 77 face pixels.
        const int left = (kWidth - (size.WIDTH + 4)) / 2, top = (kHeight - size.HEIGHT) / 2;
        const RECT picture{left, top, left + size.WIDTH, top + size.HEIGHT};
        const auto shown = Shot(button->HANDLE());
        const int area = size.WIDTH * size.HEIGHT;
        const int shadow = CountOf(*shown, ::GetSysColor(COLOR_3DSHADOW), picture);
        const int face = CountOf(*shown, ::GetSysColor(COLOR_BTNFACE), picture);
        EXPECT_GT(shadow, area / 10) << glyph << ": the shape in grey";
        EXPECT_GT(face, area / 4) << glyph << ": the face around it";
        button->HIDE();  // the next one takes its place
    }
}

// With no bitmap, the brush colour fills the whole face, and the expected look takes the same
// green as its background.
TEST_F(BitmapButtonPainting, BackgroundBrushFillsTheFaceInsteadOfABitmap) {
    auto* button = Place("S&can", nullptr);
    button->BACKGROUND(std::make_shared<BRUSH>(COLOR(0, 160, 0)));
    ExpectLooks(*button, Look{.text = "S&can", .background = RGB(0, 160, 0)}, 3, "green face");
}

// _PBNEW2 ignores a caption given later: CAPTION still returns "Made", and the button draws "Made"
// beside its own bitmap.
TEST_F(BitmapButtonPainting, BitmapOnlyButtonDrawsTheTextItWasMadeWith) {
    auto* button = window.Place<_PBNEW2>(DIMENSION{kWidth, kHeight}, "Made");
    button->CAPTION("Given");
    EXPECT_EQ(button->CAPTION(), "Made");
    ExpectLooks(*button, Look{"Made", button->BITMAP()->HANDLE()}, 3, "the text it was made with");
}

TEST_F(BitmapButtonPainting, OwnFontIsUsedWhenGiven) {
    auto* button = Place("Save", "BMPSAVE");
    auto font = std::make_shared<FONT>(12, "Arial", true);
    button->FONT(font);
    Look look{"Save", Picture(*button)};
    look.font = font->HANDLE();
    ExpectLooks(*button, look, 3, "12 point bold Arial");
}

// GetUpdateRect with a null rectangle only reports whether an update region is pending.
// UpdateWindow first paints away whatever is pending, so each check sees only what the BM_SETSTATE
// just before it invalidated.
TEST_F(BitmapButtonPainting, OnlyARealChangeOfThePressedStateRedraws) {
    auto* button = Place("Save", "BMPSAVE");
    HWND handle = button->HANDLE();
    const auto paintsPending = [&] { return ::GetUpdateRect(handle, nullptr, FALSE) != FALSE; };
    ::UpdateWindow(handle);
    ::SendMessageA(handle, BM_SETSTATE, 0, 0);
    EXPECT_FALSE(paintsPending()) << "not pressed before either";
    ::SendMessageA(handle, BM_SETSTATE, 1, 0);
    EXPECT_TRUE(paintsPending());
    ::UpdateWindow(handle);
    ::SendMessageA(handle, BM_SETSTATE, 1, 0);
    EXPECT_FALSE(paintsPending()) << "still pressed";
    ::SendMessageA(handle, BM_SETSTATE, 0, 0);
    EXPECT_TRUE(paintsPending());
}

}  // namespace
}  // namespace brinsolate::test
