/*
 * Implements the font-setting texts. The constructors turn on SS_NOTIFY, and each variant appends
 * its menu items. MENUEVENT routes the three command ids to dialogs, which show and write a
 * confirmed choice. The Load functions read the same values back. Every read and write goes
 * through ControlRegistryKey(*this), and FIXEDTEXTSETFONT1/2 load only after HyperLabel has been
 * applied. A font or colour that is only partly stored is never applied, because each reader stops
 * at its first failed read.
 */
#include "edits/fixed_texts/font_setting_text.h"

#include <memory>
#include <optional>
#include <string>

#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"
#include "edits/fixed_texts/text_painting.h"
#include "platform/gui/brush.h"
#include "platform/gui/font.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/standard_dialogs.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate {
namespace {

// The ids the appended items carry and that MENUEVENT compares against.
constexpr int kCmdSetBackground = 8009;
constexpr int kCmdSetFont = 8010;
constexpr int kCmdSetTextColor = 8011;

// One item's id with its English and Indonesian captions. AppendItem picks the caption by the
// language at the moment of appending.
struct MenuItemText {
    int id;
    const char* english;
    const char* indonesian;
};
constexpr MenuItemText kFontItem{kCmdSetFont, "Set Text-Font", "Set Huruf Text"};
constexpr MenuItemText kTextColorItem{kCmdSetTextColor, "Set Text-Font Color", "Set Warna Huruf Text"};
constexpr MenuItemText kBackgroundItem{kCmdSetBackground, "Set Background Color", "Set Warna Background"};

void AppendItem(MENU& popup, const MenuItemText& item) {
    popup.APPENDITEM(item.id, fixed_texts::EnglishTexts() ? item.english : item.indonesian);
}

struct ColourValueNames {
    const char* red;
    const char* green;
    const char* blue;
};
// The value names under the control's key, one set per colour.
constexpr ColourValueNames kTextColourValues{"FontColorRed", "FontColorGreen", "FontColorBlue"};
constexpr ColourValueNames kBackgroundValues{"BackgroundRed", "BackgroundGreen", "BackgroundBlue"};

// A remembered colour, when all three parts were read; each part is cut to a byte.
std::optional<COLOR> ReadColour(const std::string& key, const ColourValueNames& names) {
    int parts[3] = {};
    const char* valueNames[3] = {names.red, names.green, names.blue};
    for (int i = 0; i < 3; ++i) {
        parts[i] = QZREGGETINT(key, valueNames[i]);
        // QZREGSUCCESS is checked after each read, so one missing part discards the whole colour.
        if (!QZREGSUCCESS()) return std::nullopt;
    }
    // Only the low byte is kept: 300 becomes 44 and -1 becomes 255.
    return COLOR(parts[0] & 0xFF, parts[1] & 0xFF, parts[2] & 0xFF);
}

// Writes all three parts without checking whether the writes succeeded.
void WriteColour(const std::string& key, const ColourValueNames& names, const STANDARDCOLORDIALOG& dialog) {
    QZREGWRITEINT(key, names.red, dialog.COLORRED());
    QZREGWRITEINT(key, names.green, dialog.COLORGREEN());
    QZREGWRITEINT(key, names.blue, dialog.COLORBLUE());
}

}  // namespace

_FIXEDTEXTSETFONT::_FIXEDTEXTSETFONT(WINDOW* oOwner, int xID, DWORD kStyle, DWORD kExStyle)
    : _FIXEDTEXT(oOwner, xID, kStyle, kExStyle) {
    SETSTYLE(SS_NOTIFY, true);
}

_FIXEDTEXTSETFONT::_FIXEDTEXTSETFONT(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension,
                                     const std::string& cText, DWORD kStyle, DWORD kExStyle)
    : _FIXEDTEXT(oOwner, xID, oPoint, oDimension, cText, kStyle, kExStyle) {
    SETSTYLE(SS_NOTIFY, true);
}

void _FIXEDTEXTSETFONT::CONTEXTMENUADDITIONALINIT(bool lColors) {
    // A text without a context menu gets an empty list menu, so there is a menu to take the items.
    if (!CONTEXTMENU()) CONTEXTMENU(std::make_shared<LVMENUEMPTY>());
    MENU* popup = WCGetMenuByHandle_(CONTEXTMENU()->GETSUBMENU(0));
    // Without a first popup nothing is appended.
    if (!popup) return;
    AppendItem(*popup, kFontItem);
    if (lColors) {
        AppendItem(*popup, kTextColorItem);
        // -1 appends the separator between the text colour and the background.
        popup->APPENDITEM(-1);
        AppendItem(*popup, kBackgroundItem);
    }
    CONTEXTMENU()->RESTRUCTURE(popup->HANDLE());
}

void _FIXEDTEXTSETFONT::MENUEVENT(int nItemID) {
    // Any other id is ignored.
    switch (nItemID) {
        case kCmdSetFont: USERSETFONT(); break;
        case kCmdSetTextColor: USERSETFONTCOLOR(); break;
        case kCmdSetBackground: USERSETBACKGROUND(); break;
    }
}

void _FIXEDTEXTSETFONT::USERSETFONT() {
    STANDARDFONTDIALOG dialog(OWNER());
    dialog.FONT(FONT());
    // Cancel, or a dialog that returns no font, leaves the control and the registry as they were.
    if (!dialog.SHOW() || !dialog.FONT()) return;
    const std::shared_ptr<class FONT> chosen = dialog.FONT();
    const std::string key = ControlRegistryKey(*this);
    QZREGWRITESTRING(key, "FontName", chosen->FONTFACENAME_());
    // Points, the unit the FONT constructor in LoadFontFromRegistry takes back.
    QZREGWRITEINT(key, "FontSize", chosen->POINTSIZE_());
    QZREGWRITEINT(key, "FontBold", chosen->BOLD() ? 1 : 0);
    QZREGWRITEINT(key, "FontItalic", chosen->ITALIC() ? 1 : 0);
    FONT(chosen);
}

void _FIXEDTEXTSETFONT::USERSETFONTCOLOR() {
    // The current colour, kept as a local while the dialog uses its address as the starting
    // colour.
    const class COLOR shown = TEXTCOLOR();
    PALETTEDIALOG dialog(OWNER(), &shown);
    if (!dialog.SHOW()) return;
    // The registry is written first, then the colour is shown, and the control is repainted.
    WriteColour(ControlRegistryKey(*this), kTextColourValues, dialog);
    TEXTCOLOR(dialog.COLOR());
    REDRAWCONTROL(true);
}

// The dialog starts from the remembered background, not from the one shown.
void _FIXEDTEXTSETFONT::USERSETBACKGROUND() {
    const std::string key = ControlRegistryKey(*this);
    const std::optional<class COLOR> remembered = ReadColour(key, kBackgroundValues);
    // nullptr when no complete background was remembered.
    PALETTEDIALOG dialog(OWNER(), remembered ? &*remembered : nullptr);
    if (!dialog.SHOW()) return;
    WriteColour(key, kBackgroundValues, dialog);
    BACKGROUND(std::make_shared<BRUSH>(dialog.COLOR()));
    REDRAWCONTROL(true);
}

void _FIXEDTEXTSETFONT::LoadFontFromRegistry() {
    const std::string key = ControlRegistryKey(*this);
    QZREGCREATEKEY(key);
    const std::string face = QZREGGETSTRING(key, "FontName");
    // Each value is checked in turn. A missing value, an empty face or a size of 0 or less stops
    // loading with nothing applied, and LSETFROMREGISTRY stays as it was.
    if (!QZREGSUCCESS() || face.empty()) return;
    const int32_t size = QZREGGETINT(key, "FontSize");
    if (!QZREGSUCCESS() || size <= 0) return;
    const int32_t bold = QZREGGETINT(key, "FontBold");
    if (!QZREGSUCCESS()) return;
    const int32_t italic = QZREGGETINT(key, "FontItalic");
    if (!QZREGSUCCESS()) return;
    FONT(std::make_shared<class FONT>(size, face, bold != 0, italic != 0));
    LSETFROMREGISTRY = true;
}

void _FIXEDTEXTSETFONT::LoadColoursFromRegistry() {
    const std::string key = ControlRegistryKey(*this);
    // Text colour and background are independent: one can be applied while the other is missing.
    if (const auto text = ReadColour(key, kTextColourValues)) {
        TEXTCOLOR(*text);
        LSETFROMREGISTRY = true;
    }
    if (const auto background = ReadColour(key, kBackgroundValues)) {
        BACKGROUND(std::make_shared<BRUSH>(*background));
        LSETFROMREGISTRY = true;
    }
}

_FIXEDTEXTSETFONT1::_FIXEDTEXTSETFONT1(WINDOW* oOwner, int xID, DWORD kStyle, DWORD kExStyle)
    : _FIXEDTEXTSETFONT(oOwner, xID, kStyle, kExStyle) {
    // This variant appends the font item only.
    CONTEXTMENUADDITIONALINIT(false);
}

_FIXEDTEXTSETFONT1::_FIXEDTEXTSETFONT1(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension,
                                       const std::string& cText, DWORD kStyle, DWORD kExStyle)
    : _FIXEDTEXTSETFONT(oOwner, xID, oPoint, oDimension, cText, kStyle, kExStyle) {
    CONTEXTMENUADDITIONALINIT(false);
}

_FIXEDTEXTSETFONT2::_FIXEDTEXTSETFONT2(WINDOW* oOwner, int xID, DWORD kStyle, DWORD kExStyle)
    : _FIXEDTEXTSETFONT(oOwner, xID, kStyle, kExStyle) {
    CONTEXTMENUADDITIONALINIT(true);
}

_FIXEDTEXTSETFONT2::_FIXEDTEXTSETFONT2(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension,
                                       const std::string& cText, DWORD kStyle, DWORD kExStyle)
    : _FIXEDTEXTSETFONT(oOwner, xID, oPoint, oDimension, cText, kStyle, kExStyle) {
    CONTEXTMENUADDITIONALINIT(true);
}

// Font first, then colours. LSETFROMREGISTRY ends true if any of them was applied.
void _FIXEDTEXTSETFONT2::SETFROMREGISTRY() {
    LoadFontFromRegistry();
    LoadColoursFromRegistry();
}

void FIXEDTEXTSETFONT1::HyperLabel(HYPERLABEL oHyperLabel) {
    // The base HyperLabel runs first, so the control's name and registry key are known before the
    // registry is read.
    _FIXEDTEXTSETFONT1::HyperLabel(std::move(oHyperLabel));
    SETFROMREGISTRY();
}

void FIXEDTEXTSETFONT2::HyperLabel(HYPERLABEL oHyperLabel) {
    _FIXEDTEXTSETFONT2::HyperLabel(std::move(oHyperLabel));
    SETFROMREGISTRY();
}

DEFINE_CLASS(_FIXEDTEXTSETFONT)
DEFINE_CLASS(_FIXEDTEXTSETFONT1)
DEFINE_CLASS(_FIXEDTEXTSETFONT2)
DEFINE_CLASS(FIXEDTEXTSETFONT1)
DEFINE_CLASS(FIXEDTEXTSETFONT2)

}  // namespace brinsolate
