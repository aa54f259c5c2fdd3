// The font-setting texts: their menus in both languages, the choices made
// in the (scripted) standard dialogs written under the control's key, the
// remembered look loaded by a new window, and the dialog base passing its
// context-menu commands to the real class.
#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "edits/fixed_texts/font_setting_text.h"
#include "platform/gui/brush.h"
#include "platform/gui/font.h"
#include "platform/gui/menu.h"
#include "platform/gui/standard_dialogs.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/testing/recording_services.h"
#include "texts_dialog.h"

namespace brinsolate::test {
namespace {

// The application name used while each test runs; the registry key that SetUp and TearDown delete
// is built from it, so every value these tests write sits under a key of its own.
constexpr char kApplication[] = "BrinsolateFixedTextsTest";
// The key of a text named BALANCE on a TEXTSDIALOG, below the application's.
constexpr char kTextKey[] = "TEXTSDIALOG\\BALANCE";

// The registry on a test application's key, removed afterwards, and the
// language the test asks for.
class FontTexts : public ::testing::Test {
protected:
    // The current application name and language are saved so TearDown can restore them. Deleting
    // the application's key right after the new CLASS_HKCU is made means each test starts with
    // nothing remembered.
    void SetUp() override {
        previousName_ = APPLICATIONNAMEGET();
        previousLanguage_ = LANGUAGEGET();
        APPLICATIONNAMESET(kApplication);
        // Language 2 is the one whose captions read "Set Text-Font" in
        // MenusOfBothVariantsInBothLanguages.
        LANGUAGESET(2);
        OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, (std::string("Software\\Morvek\\") + kApplication).c_str());
    }
    // TearDown undoes SetUp in reverse order: the key written during the test, then the registry
    // object, then the name and language. The language is kept as a long and narrowed back to
    // unsigned short.
    void TearDown() override {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, (std::string("Software\\Morvek\\") + kApplication).c_str());
        OREGISTRYHKCU.reset();
        APPLICATIONNAMESET(previousName_);
        LANGUAGESET(static_cast<unsigned short>(previousLanguage_));
    }
    // A new window with a FIXEDTEXTSETFONT2 named BALANCE, as WINSALDO makes it.
    FIXEDTEXTSETFONT2* OpenBalance(TEXTSDIALOG& dialog) {
        // Returns null when the dialog cannot open, so every caller asserts on the result. The
        // BALANCE name is given after creation. As the tests show, naming a FIXEDTEXTSETFONT2 is
        // what makes it read TEXTSDIALOG\BALANCE and apply any remembered look.
        if (!dialog.Open()) return nullptr;
        auto* text = dialog.Make<FIXEDTEXTSETFONT2>(900, POINT{10, 30}, DIMENSION{160, 40}, "1.000", WS_VISIBLE);
        text->HyperLabel(HYPERLABEL("BALANCE"_sym));
        return text;
    }

    // Scripts the answers of the standard font and colour dialogs in the order they are pushed,
    // and records each request in fontDialogs and colorDialogs. CancelledDialogsChangeNothing
    // pushes no script and expects each dialog to leave everything as it was.
    RecordingServices seam;

private:
    std::string previousName_;
    long previousLanguage_ = 0;
};

// One popup entry as PopupOf reads it. The defaulted == lets a whole menu be compared with one
// expected vector.
struct MenuLine {
    int id;  // 0: a separator
    std::string text;
    bool operator==(const MenuLine&) const = default;
};

// Walks submenu 0 of the control's context menu by position and reads each caption into a 100-byte
// buffer, so longer captions are cut.
std::vector<MenuLine> PopupOf(const CONTROL& text) {
    std::vector<MenuLine> lines;
    HMENU popup = text.CONTEXTMENU()->GETSUBMENU(0);
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
        char caption[100] = {};
        ::GetMenuStringA(popup, UINT(i), caption, sizeof caption, MF_BYPOSITION);
        lines.push_back({int(::GetMenuItemID(popup, i)) == -1 ? -1 : int(::GetMenuItemID(popup, i)), caption});
        // A separator is replaced by {0, ""}, so expected menus need not know a separator's id or
        // text.
        if (::GetMenuState(popup, UINT(i), MF_BYPOSITION) & MF_SEPARATOR) lines.back() = {0, ""};
    }
    return lines;
}

// Variant 1 offers only the font command (8010). Variant 2 adds the text colour (8011), a
// separator and the background (8009). Both are checked in languages 2 and 1.
TEST_F(FontTexts, MenusOfBothVariantsInBothLanguages) {
    const struct {
        unsigned short language;
        bool colours;
        std::vector<MenuLine> lines;
    } cases[] = {
        {2, false, {{8010, "Set Text-Font"}}},
        {2, true, {{8010, "Set Text-Font"}, {8011, "Set Text-Font Color"}, {0, ""}, {8009, "Set Background Color"}}},
        {1, false, {{8010, "Set Huruf Text"}}},
        {1, true, {{8010, "Set Huruf Text"}, {8011, "Set Warna Huruf Text"}, {0, ""}, {8009, "Set Warna Background"}}},
    };
    for (const auto& c : cases) {
        LANGUAGESET(c.language);
        TEXTSDIALOG dialog;
        ASSERT_TRUE(dialog.Open());
        // The cast gives both arms of ?: one type. Both underscore classes are made over the
        // template's ID_PLAIN control.
        CONTROL* text = c.colours ? static_cast<CONTROL*>(dialog.Make<_FIXEDTEXTSETFONT2>(ID_PLAIN))
                                  : dialog.Make<_FIXEDTEXTSETFONT1>(ID_PLAIN);
        EXPECT_EQ(PopupOf(*text), c.lines) << "language " << c.language << (c.colours ? ", variant 2" : ", variant 1");
        // Without SS_NOTIFY a static control is transparent to hit testing, and a right click
        // would go to the window below instead of opening the text's menu.
        EXPECT_TRUE(::GetWindowLongPtrA(text->HANDLE(), GWL_STYLE) & SS_NOTIFY) << "it hears right clicks";
    }
}

// The person picks Arial, 14 points, bold, in the font dialog.
bool ChooseArial(FontDialogRequest& request) {
    request.faceName = "Arial";
    // In tenths of a point: 140 is saved as FontSize 14 and read back as POINTSIZE_ 14.
    request.pointSize = 140;
    request.weight = FW_BOLD;
    request.italic = false;
    // Returning true plays OK; the colour script that returns false plays Cancel.
    return true;
}

// The person picks a colour in the colour dialog.
auto ChooseColour(COLORREF colour) {
    // The colour is captured by value, so the lambda stays valid after ChooseColour returns.
    return [colour](ColorDialogRequest& request) {
        request.color = colour;
        return true;
    };
}

TEST_F(FontTexts, ChoicesAreShownAndWrittenAndANewWindowLoadsThem) {
    {
        TEXTSDIALOG dialog;
        FIXEDTEXTSETFONT2* text = OpenBalance(dialog);
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->LSETFROMREGISTRY) << "nothing saved yet";
        // Scripts are used up in order: the font command takes ChooseArial, the text-colour
        // command takes the first colour (255, 128, 0), and the background command takes the
        // second (0, 0, 128).
        seam.fontDialogScript.push_back(ChooseArial);
        seam.colorDialogScript.push_back(ChooseColour(RGB(255, 128, 0)));
        seam.colorDialogScript.push_back(ChooseColour(RGB(0, 0, 128)));
        text->MENUEVENT(8010);
        text->MENUEVENT(8011);
        // The background as the dialog passes on the command chosen on the text's menu.
        EVENT command(dialog.HANDLE(), WM_COMMAND, MAKEWPARAM(8009, 0), 0);
        // The command carries the text as the control whose menu it came from; the dialog's
        // MENUCOMMAND must hand it to the text for the background to change.
        MENUCOMMANDEVENT chosen(command, nullptr, text);
        dialog.MENUCOMMAND(chosen);
        // Outside the text's commands: the dialog counts below, one font and two colour dialogs,
        // show it opened nothing.
        text->MENUEVENT(8012);  // not one of its commands
        ASSERT_TRUE(text->FONT());
        EXPECT_EQ(text->FONT()->FONTFACENAME_(), "Arial");
        EXPECT_EQ(text->TEXTCOLOR(), COLOR(255, 128, 0));
        ASSERT_TRUE(text->BACKGROUND());
        EXPECT_EQ(text->BACKGROUND()->COLOR(), RGB(0, 0, 128));
        EXPECT_EQ(seam.fontDialogs.size(), 1u);
        EXPECT_EQ(seam.colorDialogs.size(), 2u);
    }
    // Read after the first window's scope has ended. FW_BOLD is saved as FontBold 1, and each
    // colour is split into three integer parts.
    EXPECT_EQ(QZREGGETSTRING(kTextKey, "FontName"), "Arial");
    const struct {
        const char* name;
        int32_t value;
    } written[] = {{"FontSize", 14},      {"FontBold", 1},         {"FontItalic", 0},
                   {"FontColorRed", 255}, {"FontColorGreen", 128}, {"FontColorBlue", 0},
                   {"BackgroundRed", 0},  {"BackgroundGreen", 0},  {"BackgroundBlue", 128}};
    for (const auto& w : written) EXPECT_EQ(QZREGGETINT(kTextKey, w.name), w.value) << w.name;

    // A second window with the same name loads what the first one wrote, so its LSETFROMREGISTRY
    // is true from the start.
    TEXTSDIALOG next;
    FIXEDTEXTSETFONT2* loaded = OpenBalance(next);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->LSETFROMREGISTRY);
    ASSERT_TRUE(loaded->FONT());
    EXPECT_EQ(loaded->FONT()->FONTFACENAME_(), "Arial");
    EXPECT_EQ(loaded->FONT()->POINTSIZE_(), 14);
    EXPECT_TRUE(loaded->FONT()->BOLD());
    EXPECT_FALSE(loaded->FONT()->ITALIC());
    EXPECT_EQ(loaded->TEXTCOLOR(), COLOR(255, 128, 0));
    ASSERT_TRUE(loaded->BACKGROUND());
    EXPECT_EQ(loaded->BACKGROUND()->COLOR(), RGB(0, 0, 128));

    // The background dialog starts from the remembered background.
    seam.colorDialogScript.push_back([](ColorDialogRequest&) { return false; });
    loaded->USERSETBACKGROUND();
    // The cancelled background dialog was still opened with the remembered background as its
    // preset.
    EXPECT_EQ(seam.colorDialogs.back().color, RGB(0, 0, 128));
    EXPECT_EQ(loaded->BACKGROUND()->COLOR(), RGB(0, 0, 128)) << "cancelled: nothing changes";
}

TEST_F(FontTexts, CancelledDialogsChangeNothing) {
    TEXTSDIALOG dialog;
    FIXEDTEXTSETFONT2* text = OpenBalance(dialog);
    ASSERT_TRUE(text);
    // A non-default colour, so the preset check below cannot pass by accident.
    text->TEXTCOLOR(COLOR(4));
    const COLOR shown = text->TEXTCOLOR();
    text->USERSETFONT();
    text->USERSETFONTCOLOR();
    text->USERSETBACKGROUND();
    EXPECT_FALSE(text->FONT());
    EXPECT_EQ(text->TEXTCOLOR(), shown);
    EXPECT_FALSE(text->BACKGROUND());
    EXPECT_EQ(seam.colorDialogs.at(0).color, shown.Value()) << "the text colour dialog starts from the colour shown";
    // With no background set, the background dialog's preset is 0.
    EXPECT_EQ(seam.colorDialogs.at(1).color, 0u) << "no remembered background: no preset";
    // The value read is ignored; QZREGSUCCESS reports whether that last read found anything.
    QZREGGETINT(kTextKey, "FontSize");
    EXPECT_FALSE(QZREGSUCCESS()) << "nothing written";
}

// Each group is applied only when complete: a font needs a name and a size above 0, and a colour
// needs all three parts. LSETFROMREGISTRY is true only when some group was applied. Colour parts
// are cut to a byte: 300 becomes 44 (300 - 256) and -1 becomes 255.
TEST_F(FontTexts, EachRememberedGroupIsAppliedOnItsOwnAndBadValuesAreLeftOut) {
    struct Saved {
        const char* name;
        std::variant<int32_t, const char*> value;
    };
    const struct {
        const char* name;
        std::vector<Saved> saved;
        bool flag, font;
        std::optional<COLORREF> text, background;
    } cases[] = {
        {"nothing", {}, false, false, {}, {}},
        {"a background alone",
         {{"BackgroundRed", 10}, {"BackgroundGreen", 20}, {"BackgroundBlue", 30}},
         true,
         false,
         {},
         RGB(10, 20, 30)},
        {"a text colour alone, parts cut to a byte",
         {{"FontColorRed", 300}, {"FontColorGreen", -1}, {"FontColorBlue", 65}},
         true,
         false,
         RGB(44, 255, 65),
         {}},
        {"two parts of a colour", {{"FontColorRed", 1}, {"FontColorGreen", 2}}, false, false, {}, {}},
        {"a font", {{"FontName", "Tahoma"}, {"FontSize", 28}, {"FontBold", 1}, {"FontItalic", 0}}, true, true, {}, {}},
        {"a font of size 0",
         {{"FontName", "Tahoma"}, {"FontSize", 0}, {"FontBold", 1}, {"FontItalic", 0}},
         false,
         false,
         {},
         {}},
        {"a font of a negative size",
         {{"FontName", "Tahoma"}, {"FontSize", -8}, {"FontBold", 0}, {"FontItalic", 0}},
         false,
         false,
         {},
         {}},
        {"a font without a name", {{"FontSize", 12}, {"FontBold", 0}, {"FontItalic", 0}}, false, false, {}, {}},
    };
    for (const auto& c : cases) {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, (std::string("Software\\Morvek\\") + kApplication).c_str());
        for (const Saved& s : c.saved) {
            if (std::holds_alternative<int32_t>(s.value)) QZREGWRITEINT(kTextKey, s.name, std::get<int32_t>(s.value));
            else QZREGWRITESTRING(kTextKey, s.name, std::get<const char*>(s.value));
        }
        TEXTSDIALOG dialog;
        FIXEDTEXTSETFONT2* text = OpenBalance(dialog);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->LSETFROMREGISTRY, c.flag) << c.name;
        EXPECT_EQ(bool(text->FONT()), c.font) << c.name;
        if (c.font) {
            // Only the "a font" case sets font, and it saves FontSize 28.
            EXPECT_EQ(text->FONT()->POINTSIZE_(), 28) << c.name;
        }
        // With no remembered text colour, the text shows the system window-text colour.
        const COLORREF textColour = c.text.value_or(::GetSysColor(COLOR_WINDOWTEXT));
        EXPECT_EQ(text->TEXTCOLOR(), COLOR::FromColorRef(textColour)) << c.name;
        EXPECT_EQ(bool(text->BACKGROUND()), c.background.has_value()) << c.name;
        // Also checks the pointer, so a failed expectation above does not lead to dereferencing
        // null.
        if (c.background && text->BACKGROUND()) {
            EXPECT_EQ(text->BACKGROUND()->COLOR(), *c.background) << c.name;
        }
    }
}

// Variant 1 applies the saved font, italic included, but ignores the saved background.
TEST_F(FontTexts, TheFirstVariantLoadsOnlyTheFont) {
    QZREGWRITESTRING(kTextKey, "FontName", "Tahoma");
    QZREGWRITEINT(kTextKey, "FontSize", 20);
    QZREGWRITEINT(kTextKey, "FontBold", 0);
    QZREGWRITEINT(kTextKey, "FontItalic", 1);
    QZREGWRITEINT(kTextKey, "BackgroundRed", 10);
    QZREGWRITEINT(kTextKey, "BackgroundGreen", 20);
    QZREGWRITEINT(kTextKey, "BackgroundBlue", 30);
    TEXTSDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    auto* text = dialog.Make<FIXEDTEXTSETFONT1>(ID_PLAIN);
    // Made from the template id, it has no name yet; naming it afterwards triggers the load.
    EXPECT_FALSE(text->LSETFROMREGISTRY) << "without its name it has no key to load from";
    text->HyperLabel(HYPERLABEL("BALANCE"_sym));
    EXPECT_TRUE(text->LSETFROMREGISTRY);
    ASSERT_TRUE(text->FONT());
    EXPECT_TRUE(text->FONT()->ITALIC());
    EXPECT_FALSE(text->BACKGROUND());
    // Same name, but the underscore class stays plain until SETFROMREGISTRY is called.
    auto* plain = dialog.Make<_FIXEDTEXTSETFONT1>(ID_FRAMED);
    plain->HyperLabel(HYPERLABEL("BALANCE"_sym));
    EXPECT_FALSE(plain->FONT()) << "the underscore classes load only when asked";
    plain->SETFROMREGISTRY();
    EXPECT_TRUE(plain->FONT());
}

// Uses the real pointer. The right click opens the popup in its own modal loop, and the script
// runs inside that loop. Down selects the first entry, the font command, and Return chooses it.
// The choice then travels back through the dialog to the text, which saves Arial.
TEST_F(FontTexts, TheDialogPassesAChoiceOnTheTextsRealContextMenu) {
    TEXTSDIALOG dialog;
    FIXEDTEXTSETFONT2* text = OpenBalance(dialog);
    ASSERT_TRUE(text);
    seam.fontDialogScript.push_back(ChooseArial);
    testing::ModalScript script({
        [] { return testing::PopupMenuShown() && testing::PressKey(VK_DOWN); },
        [] { return testing::PressKey(VK_RETURN); },
    });
    testing::MovePointerTo(text->HANDLE());
    // Lets the move reach the text before the button goes down.
    testing::PumpFor(100);
    testing::RightButton(true);
    testing::RightButton(false);
    EXPECT_TRUE(testing::PumpUntil([&] { return !seam.fontDialogs.empty(); }, 3000));
    EXPECT_TRUE(script.Finished());
    ASSERT_TRUE(text->FONT());
    EXPECT_EQ(text->FONT()->FONTFACENAME_(), "Arial");
    EXPECT_EQ(QZREGGETSTRING(kTextKey, "FontName"), "Arial");
}

// Runs outside the fixture, so it needs its own RecordingServices. The dialog has no owner, and
// the chosen 255, 128, 0 are read back as separate parts.
TEST(ColourDialogParts, AnswerTheChosenColoursRedGreenAndBlue) {
    RecordingServices seam;
    seam.colorDialogScript.push_back(ChooseColour(RGB(255, 128, 0)));
    PALETTEDIALOG dialog(nullptr);
    ASSERT_TRUE(dialog.SHOW());
    EXPECT_EQ(dialog.COLORRED(), 255);
    EXPECT_EQ(dialog.COLORGREEN(), 128);
    EXPECT_EQ(dialog.COLORBLUE(), 0);
}

}  // namespace
}  // namespace brinsolate::test
