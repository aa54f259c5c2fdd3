// The framework's fixed text: its two captions and the running log, the
// styles given at creation, the framed look and the transparent background.
#include <gtest/gtest.h>

#include <functional>

#include "core/settings/global_settings.h"
#include "edits/fixed_texts/fixed_text_base.h"
#include "platform/gui/brush.h"
#include "platform/gui/testing/memory_canvas.h"
#include "platform/gui/testing/shown_pixels.h"
#include "texts_dialog.h"

namespace brinsolate::test {

using testing::ShownPixels;

namespace {

// Colours used to build test pictures and compare shown pixels.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 160, 0), kBlue = RGB(0, 0, 255);

// Sets the language for a test and puts the program's back afterwards.
class LanguageScope {
public:
    // Keeps the current language and sets the given one; the destructor restores the kept one.
    explicit LanguageScope(unsigned short language) : previous_(LANGUAGEGET()) { LANGUAGESET(language); }
    ~LanguageScope() { LANGUAGESET(static_cast<unsigned short>(previous_)); }

private:
    long previous_;
};

// In language 2, whichever of CAPTION and CAPENGLISH came last is shown, and REFRESHCAPTION shows
// the English caption when one was set, else the base. Language 1 never shows the English caption,
// and CAPENGLISH alone leaves the creation text "Start". PRINTLINE appends " ok" and CR-LF to the
// current caption, and CLEARTEXT empties it.
TEST(FixedTextBase, CaptionsAndTheRunningLogShowWhatTheLanguageAsks) {
    using Step = std::function<void(_FIXEDTEXT&)>;
    const Step caption = [](_FIXEDTEXT& t) { t.CAPTION("Tutup"); };
    const Step english = [](_FIXEDTEXT& t) { t.CAPENGLISH("Close"); };
    const Step refresh = [](_FIXEDTEXT& t) { t.REFRESHCAPTION(); };
    const Step print = [](_FIXEDTEXT& t) { t.PRINTLINE("ok"); };
    const Step clear = [](_FIXEDTEXT& t) { t.CLEARTEXT(); };
    const struct {
        const char* name;
        unsigned short language;
        std::vector<Step> steps;
        const char* shown;
    } cases[] = {
        {"English after the base caption", 2, {caption, english}, "Close"},
        {"base caption after the English one", 2, {english, caption}, "Tutup"},
        {"refreshed after the base caption", 2, {english, caption, refresh}, "Close"},
        {"refreshed without an English caption", 2, {caption, refresh}, "Tutup"},
        {"Indonesian never shows the English caption", 1, {caption, english, refresh}, "Tutup"},
        {"Indonesian, English caption alone", 1, {english}, "Start"},
        {"one line of the log", 2, {clear, print}, " ok\r\n"},
        {"two lines of the log", 1, {clear, print, print}, " ok\r\n ok\r\n"},
        {"the log after the creation text", 2, {print}, "Start ok\r\n"},
        {"a cleared log", 2, {print, clear}, ""},
    };
    for (const auto& c : cases) {
        // The scope is declared before the dialog, so the dialog is destroyed first and the
        // language is restored after it.
        const LanguageScope language(c.language);
        TEXTSDIALOG dialog;
        ASSERT_TRUE(dialog.Open());
        auto* text = dialog.Make<_FIXEDTEXT>(900, POINT{10, 10}, DIMENSION{120, 30}, "Start", WS_VISIBLE);
        for (const Step& step : c.steps) step(*text);
        EXPECT_EQ(text->CAPTION(), c.shown) << c.name;
    }
}

TEST(FixedTextBase, StylesGivenAtCreationAreAddedToTheWindow) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    // The text made in code gets the given style and extended style added to its window. The text
    // bound to the ID_PLAIN template item gets SS_CENTER as its type and the client edge.
    auto* made = dialog.Make<_FIXEDTEXT>(900, POINT{10, 10}, DIMENSION{120, 30}, "Made",
                                         WS_VISIBLE | WS_BORDER | SS_CENTERIMAGE, WS_EX_STATICEDGE);
    auto* bound = dialog.Make<_FIXEDTEXT>(ID_PLAIN, SS_CENTER, WS_EX_CLIENTEDGE);
    const auto style = [](CONTROL* c) { return DWORD(::GetWindowLongPtrA(c->HANDLE(), GWL_STYLE)); };
    const auto exStyle = [](CONTROL* c) { return DWORD(::GetWindowLongPtrA(c->HANDLE(), GWL_EXSTYLE)); };
    EXPECT_EQ(style(made) & (WS_BORDER | SS_CENTERIMAGE), DWORD(WS_BORDER | SS_CENTERIMAGE));
    EXPECT_TRUE(exStyle(made) & WS_EX_STATICEDGE);
    EXPECT_EQ(style(bound) & SS_TYPEMASK, DWORD(SS_CENTER));
    EXPECT_TRUE(exStyle(bound) & WS_EX_CLIENTEDGE);
    EXPECT_FALSE(made->LUSEDRAWTEXT()) << "the Win32 static paints the framework's texts";

    // A border given in code is Windows' own: the client area shows no frame.
    const ShownPixels shown(made->HANDLE());
    // A WS_BORDER given in code is drawn by Windows outside the client area, so the client's
    // top-left pixel is not black.
    EXPECT_NE(shown.At(0, 0), RGB(0, 0, 0));
}

// A bordered template item gets the framework's own black frame, checked at the four corners and
// the middle of each edge. A text colour and SS_RIGHT do not change this look.
TEST(FixedTextBase, ATemplateItemWithABorderDrawsTheFrameworksFrame) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* framed = dialog.Make<_FIXEDTEXT>(ID_FRAMED);
    framed->TEXTCOLOR(COLOR(4));  // neither the colour nor SS_RIGHT reach the framed look
    const ShownPixels shown(framed->HANDLE());
    const int right = shown.Width() - 1, bottom = shown.Height() - 1;
    for (const auto& [x, y] : {std::pair{0, 0},
                               {right, 0},
                               {0, bottom},
                               {right, bottom},
                               {right / 2, 0},
                               {right / 2, bottom},
                               {0, bottom / 2},
                               {right, bottom / 2}})
        EXPECT_EQ(shown.At(x, y), RGB(0, 0, 0)) << x << "," << y;
    EXPECT_FALSE(shown.Has(COLOR(4).Value()));
    // The letters, centred on one line: as much room left as right, above as below.
    const RECT letters = shown.BoxOf(::GetSysColor(COLOR_BTNTEXT), 1);
    ASSERT_LT(letters.left, letters.right);
    // Centred by the text's width in the font it is drawn with: the ink
    // starts at the first letter's bearing within it.
    const TextInk ink = TextInkOf(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)), "Framed");
    EXPECT_NEAR(letters.left - ink.left, (shown.Width() - ink.width) / 2, 1);
    EXPECT_NEAR(letters.top, shown.Height() - letters.bottom, 2);
}

// A first paint is taken before disabling. Disabled, no letter is drawn in COLOR_BTNTEXT. The
// letters appear in the shadow colour, with a highlight copy one pixel right and down.
TEST(FixedTextBase, ADisabledFramedTextIsEmbossed) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* framed = dialog.Make<_FIXEDTEXT>(ID_FRAMED);
    framed->BACKGROUND(std::make_shared<BRUSH>(COLOR(2)));
    ShownPixels(framed->HANDLE());
    framed->DISABLE();  // the framed text asks to be painted again in its new look
    const ShownPixels shown(framed->HANDLE());
    EXPECT_EQ(shown.BoxOf(::GetSysColor(COLOR_BTNTEXT), 1).right, 0) << "no letter in the enabled colour";
    // The highlight lies one pixel right of and below the shadow's letters.
    const RECT shadow = shown.BoxOf(::GetSysColor(COLOR_BTNSHADOW), 1);
    const RECT highlight = shown.BoxOf(::GetSysColor(COLOR_BTNHIGHLIGHT), 1);
    ASSERT_LT(shadow.left, shadow.right);
    EXPECT_EQ(highlight.right, shadow.right + 1);
    EXPECT_EQ(highlight.bottom, shadow.bottom + 1);
}

// A dialog whose background is a picture: green with a red pixel in each corner.
std::shared_ptr<BITMAP> GreenPicture() {
    // Builds a new 64 by 64 green picture on each call.
    return testing::MakePicture(64, 64, kGreen, [](const testing::MemoryCanvas& c) { c.Fill({0, 0, 1, 1}, kRed); });
}

// Invalidates and erases the dialog and every child and paints them at once, so the next capture
// shows the new background.
void PaintWholeDialog(HWND dialog) {
    ::RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Without a brush, the pixel at (2,2) inside the frame shows the dialog's green picture. With a
// brush it shows the brush colour.
TEST(FixedTextBase, AFramedTextWithoutABrushFillsNothingInsideItsFrame) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* framed = dialog.Make<_FIXEDTEXT>(ID_FRAMED);
    // The shared picture from GreenPicture is a temporary released at the end of this statement,
    // so the dialog is given a copy of its bitmap.
    dialog.HBACKGROUND(static_cast<HBITMAP>(::CopyImage(GreenPicture()->HANDLE(), IMAGE_BITMAP, 0, 0, 0)));
    PaintWholeDialog(dialog.HANDLE());
    EXPECT_EQ(ShownPixels(framed->HANDLE()).At(2, 2), kGreen) << "the picture behind shows";

    framed->BACKGROUND(std::make_shared<BRUSH>(COLOR(5)));
    PaintWholeDialog(dialog.HANDLE());
    EXPECT_EQ(ShownPixels(framed->HANDLE()).At(2, 2), COLOR(5).Value());
}

// An opaque text's most common pixel is not the green behind it. Once transparent, green dominates
// and the black letters are still drawn over it.
TEST(FixedTextBase, ATransparentTextShowsTheDialogsPictureBehindItsLetters) {
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    dialog.HBACKGROUND(static_cast<HBITMAP>(::CopyImage(GreenPicture()->HANDLE(), IMAGE_BITMAP, 0, 0, 0)));
    auto* text = dialog.Make<_FIXEDTEXT>(900, POINT{20, 20}, DIMENSION{100, 20}, "WWWW", WS_VISIBLE);
    PaintWholeDialog(dialog.HANDLE());
    EXPECT_NE(ShownPixels(text->HANDLE()).Most(), kGreen) << "an opaque text paints its own background";

    text->TRANSPARENT(true);
    // Going through CONTROL reaches the TransparentText side of the text, whose getter must report
    // the new state.
    EXPECT_TRUE(dynamic_cast<TransparentText*>(static_cast<CONTROL*>(text))->TRANSPARENT());
    PaintWholeDialog(dialog.HANDLE());
    const ShownPixels shown(text->HANDLE());
    EXPECT_EQ(shown.Most(), kGreen);
    EXPECT_TRUE(shown.Has(RGB(0, 0, 0))) << "the letters are drawn over it";
}

}  // namespace
}  // namespace brinsolate::test
