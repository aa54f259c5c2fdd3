// The framework push button's captions: what it shows and offers as its tip
// in each language, whichever way the window gives the caption.
#include <gtest/gtest.h>

#include "button_test_windows.h"

namespace brinsolate::test {
namespace {

// Pairs the caption with the tooltip, so one EXPECT_EQ compares both and prints them through
// Shown's operator<< on failure.
Shown Of(const _PUSHBUTTON& button) { return {button.CAPTION(), button.TOOLTIPTEXT()}; }

// The caption stays exactly as given, while the tip drops every '&' and any trailing blanks: "Fish
// && Chips" loses both ampersands and keeps the two spaces around them, and an empty caption gives
// an empty tip.
TEST(PushButtonCaption, TipIsTheCaptionWithoutHotKeyMarksAndTrailingBlanks) {
    struct Case {
        unsigned short language;
        const char* given;
        Shown shown;
    };
    const Case cases[] = {
        {kEnglish, "&Save", {"&Save", "Save"}},
        {kEnglish, "Print Set&up", {"Print Set&up", "Print Setup"}},
        {kEnglish, "Save  ", {"Save  ", "Save"}},
        {kEnglish, "Fish && Chips", {"Fish && Chips", "Fish  Chips"}},
        {kEnglish, "", {"", ""}},
        {kIndonesian, "&Simpan ", {"&Simpan ", "Simpan"}},
        {kIndonesian, "Cetak Set&up", {"Cetak Set&up", "Cetak Setup"}},
    };
    BUTTONSWINDOW window;
    ASSERT_TRUE(window.Create());
    for (const Case& c : cases) {
        const Language language(c.language);
        // Each case gets a fresh button with the next placed id on the one window, inside that
        // case's language.
        auto* button = window.Place<_PUSHBUTTON>(DIMENSION{90, 24}, "Made");
        button->CAPTION(c.given);
        EXPECT_EQ(Of(*button), c.shown) << "given \"" << c.given << "\" in language " << c.language;
    }
}

// The window is made inside each language scope; the close button shows its fixed caption for that
// language whether "Close" came through the hyperlabel or "Anything" came through CAPTION.
TEST(PushButtonCaption, FixedCaptionsWinOverTheWindowsCaptionInBothLanguages) {
    struct Case {
        unsigned short language;
        Shown shown;
    };
    const Case cases[] = {{kEnglish, {"Clos&e", "Close"}}, {kIndonesian, {"&Tutup", "Tutup"}}};
    for (const Case& c : cases) {
        const Language language(c.language);
        BUTTONSWINDOW window;
        ASSERT_TRUE(window.Create());
        EXPECT_EQ(Of(*window.close), c.shown) << "given \"Close\" through its hyperlabel, language " << c.language;
        window.close->CAPTION("Anything");
        EXPECT_EQ(Of(*window.close), c.shown) << "given a caption directly";
    }
}

TEST(PushButtonCaption, EnglishCaptionIsKeptForTheEnglishLanguage) {
    BUTTONSWINDOW window;
    ASSERT_TRUE(window.Create());
    auto* button = window.Place<_PUSHBUTTON>(DIMENSION{90, 24}, "Made");
    {
        const Language indonesian(kIndonesian);
        button->CAPTION("&Simpan");
        // CAPENGLISH returns the English caption the button now keeps.
        EXPECT_EQ(button->CAPENGLISH("&Save"), "&Save");
        EXPECT_EQ(Of(*button), (Shown{"&Simpan", "Simpan"})) << "nothing changes on screen in Indonesian";
    }
    const Language english(kEnglish);
    // REFRESHCAPTION reads the current language: in English it brings up the kept "&Save", and
    // later, in Indonesian, it brings up the base caption "&Store" that the English-time CAPTION
    // set.
    button->REFRESHCAPTION();
    EXPECT_EQ(Of(*button), (Shown{"&Save", "Save"})) << "the kept English caption";
    button->CAPTION("&Store");
    EXPECT_EQ(Of(*button), (Shown{"&Save", "Save"})) << "a new caption only becomes the base caption";
    {
        const Language indonesian(kIndonesian);
        button->REFRESHCAPTION();
        EXPECT_EQ(Of(*button), (Shown{"&Store", "Store"}));
    }

    auto* plain = window.Place<_PUSHBUTTON>(DIMENSION{90, 24}, "Made");
    plain->CAPTION("&Given");
    EXPECT_EQ(Of(*plain), (Shown{"&Given", "Given"})) << "English without any English caption shows the given one";
    // The language here is English, so the new English caption replaces the shown one without any
    // refresh.
    plain->CAPENGLISH("&English");
    EXPECT_EQ(Of(*plain), (Shown{"&English", "English"})) << "shown at once in English";
}

// _PBCLOSE1 shows "Clos&e" from creation, but with no English caption kept, a refresh in English
// falls back to the Indonesian fixed caption. CAPENGLISH then returns and shows the fixed "Clos&e"
// in place of "Shut", and a second refresh keeps it.
TEST(PushButtonCaption, RefreshLooksOnlyAtTheKeptEnglishCaption) {
    const Language english(kEnglish);
    BUTTONSWINDOW window;
    ASSERT_TRUE(window.Create());
    _PBCLOSE1& close = *window.close;
    EXPECT_EQ(close.CAPTION(), "Clos&e");
    close.REFRESHCAPTION();
    EXPECT_EQ(Of(close), (Shown{"&Tutup", "Tutup"})) << "the fixed English caption was never kept as English caption";
    EXPECT_EQ(close.CAPENGLISH("Shut"), "Clos&e") << "the fixed English caption wins";
    EXPECT_EQ(Of(close), (Shown{"Clos&e", "Close"}));
    close.REFRESHCAPTION();
    EXPECT_EQ(Of(close), (Shown{"Clos&e", "Close"}));
}

// The image button's tip is empty until a caption is shown, and from then on it is the fixed tip
// of the language; neither another text nor an empty one given through TOOLTIPTEXT replaces it.
TEST(PushButtonCaption, ImageButtonKeepsItsOwnTipWhateverTipItIsGiven) {
    struct Case {
        unsigned short language;
        const char* tip;
    };
    const Case cases[] = {
        {kEnglish, "Close current window...\r\nOr press Alt+F4 or ESC..."},
        {kIndonesian, "Tutup kotak window bersangkutan...\r\nAlt+F4 atau ESC adalah shortkey-nya..."},
    };
    for (const Case& c : cases) {
        const Language language(c.language);
        BUTTONSWINDOW window;
        ASSERT_TRUE(window.Create());
        auto* button = window.Place<_BUTTONCLOSE>(DIMENSION{110, 60}, "Made");
        EXPECT_EQ(button->TOOLTIPTEXT(), "") << "no tip before a caption is shown";
        button->CAPTION("&Tutup");
        EXPECT_EQ(button->TOOLTIPTEXT(), c.tip);
        button->TOOLTIPTEXT("Something else");
        EXPECT_EQ(button->TOOLTIPTEXT(), c.tip);
        button->TOOLTIPTEXT("");
        EXPECT_EQ(button->TOOLTIPTEXT(), c.tip);
    }
}

}  // namespace
}  // namespace brinsolate::test
