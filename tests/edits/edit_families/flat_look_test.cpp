// The flat look as a person sees it: the focused highlight, the grey of a
// disabled edit, and a password that stays masked.
#include "families_test_window.h"
#include "platform/gui/testing/shown_pixels.h"

namespace brinsolate::test {
namespace {

using testing::ShownPixels;

// Switches the three single-line edits to the flat look and redraws them. It then gives the flat
// edit text in COLOR(4), so each test can tell the text colour apart from the highlight and the
// grey of a disabled edit.
class FlatLook : public ShownFamilies {
protected:
    void SetUp() override {
        ShownFamilies::SetUp();
        for (_SINGLELINEEDIT* edit : {window.flat, window.flatPassword, window.flatStars}) {
            edit->FLAT(true);
            edit->REDRAWCONTROL(true);
        }
        window.flat->VALUE(Value("WWWW"));
        window.flat->TEXTCOLOR(COLOR(4));  // red
        Settle();
    }
};

TEST_F(FlatLook, FocusShowsTheTextSelectedWhateverItsColour) {
    FocusOn(*window.flat);
    // The redraw after gaining focus makes the captured pixels show the focused look. While
    // focused, the text shows only in the highlight, and the red of its own colour is absent.
    window.flat->REDRAWCONTROL(true);
    const ShownPixels focused(window.flat->HANDLE());
    EXPECT_TRUE(focused.Has(::GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_FALSE(focused.Has(COLOR(4).Value()));

    FocusOn(*window.plain);
    // Once the focus moves away, the highlight is gone, the red text shows, and the window colour
    // covers most of the edit.
    const ShownPixels left(window.flat->HANDLE());
    EXPECT_FALSE(left.Has(::GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_TRUE(left.Has(COLOR(4).Value()));
    EXPECT_EQ(left.Most(), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(left.At(0, 0), RGB(0, 0, 0));  // the frame
}

// A disabled flat edit draws its background in the button-face colour and its text in the
// grey-text colour, with none of its own red.
TEST_F(FlatLook, ADisabledEditIsGreyOnTheButtonFace) {
    window.flat->DISABLE();
    Settle();
    const ShownPixels shown(window.flat->HANDLE());
    EXPECT_EQ(shown.Most(), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(shown.Has(::GetSysColor(COLOR_GRAYTEXT)));
    EXPECT_FALSE(shown.Has(COLOR(4).Value()));
}

// A six-character password and a field of six stars must show the same number of text-coloured
// pixels in the same box. That means the password draws its mask and not its own letters.
TEST_F(FlatLook, APasswordShowsItsMaskNotItsText) {
    window.flatPassword->VALUE(Value("WiW.i|"));
    window.flatStars->VALUE(Value("******"));
    Settle();
    const ShownPixels password(window.flatPassword->HANDLE());
    const ShownPixels stars(window.flatStars->HANDLE());
    const COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
    EXPECT_GT(password.Count(text), 0);
    EXPECT_EQ(password.Count(text), stars.Count(text));
    const RECT a = password.BoxOf(text, 1), b = stars.BoxOf(text, 1);
    EXPECT_TRUE(::EqualRect(&a, &b));
}

// CLRDISABLE both disables the edit and makes it read-only, and sets the text colour value to 1.
// CLRENABLE undoes both states and gives black text.
TEST_F(FlatLook, ClrDisableAndClrEnableSwitchBothStates) {
    window.flat->CLRDISABLE();
    EXPECT_FALSE(window.flat->ISENABLE());
    EXPECT_TRUE(window.flat->READONLY());
    EXPECT_EQ(window.flat->TEXTCOLOR().Value(), COLORREF(1));
    window.flat->CLRENABLE();
    EXPECT_TRUE(window.flat->ISENABLE());
    EXPECT_FALSE(window.flat->READONLY());
    EXPECT_EQ(window.flat->TEXTCOLOR().Value(), RGB(0, 0, 0));
}

}  // namespace
}  // namespace brinsolate::test

namespace brinsolate::test {
namespace {

// With the flat look off and the bottom line on, every pixel of the last row must be black. The
// top-left corner and a point halfway down the left edge must not be, which shows that no frame is
// drawn.
TEST_F(FlatLook, ABottomLineEditDrawsItsLineAlongItsFootOnly) {
    window.flat->FLAT(false);
    window.flat->BOTTOMLINE(true);
    FocusOn(*window.plain);
    window.flat->REDRAWCONTROL(true);
    const ShownPixels shown(window.flat->HANDLE());
    const int foot = shown.Height() - 1;
    int black = 0;
    for (int x = 0; x < shown.Width(); ++x) black += shown.At(x, foot) == RGB(0, 0, 0);
    EXPECT_EQ(black, shown.Width());
    EXPECT_NE(shown.At(0, 0), RGB(0, 0, 0));  // no frame
    EXPECT_NE(shown.At(0, foot / 2), RGB(0, 0, 0));
}

}  // namespace
}  // namespace brinsolate::test
