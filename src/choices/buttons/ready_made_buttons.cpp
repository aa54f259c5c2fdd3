/*
 * Expands the header's three button tables into constructors, FixFace and DEFINE_CLASS for every
 * entry. Each constructor runs the base constructor first and then FixFace, which stores fixed
 * captions or a tip chosen by language and gives the button newly made bitmap or picture objects.
 * Table C is expanded twice, once for the picture classes and once for the buttons that show them,
 * matching the two class expansions in the header.
 */
#include "choices/buttons/ready_made_buttons.h"

#include <memory>

#include "core/settings/global_settings.h"

namespace brinsolate {
namespace {

// Reads LANGUAGEGET() on every call, so a tip chosen in FixFace keeps the language current when
// the button was made.
const char* OfLanguage(const char* indonesian, const char* english) {
    return LANGUAGEGET() == 2 ? english : indonesian;
}

}  // namespace

// Only the fixed captions are stored; nothing is shown until the window's first CAPTION call,
// which _PUSHBUTTON::CAPTION turns into the fixed text. Entries with "" leave CFIXEDCAPTION and
// CFIXEDCAPENGLISH empty, so those buttons show the caption their window gives.
#define BRI_CAPTIONED_BUTTON_DEFINITION(NAME, INDONESIAN, ENGLISH, GLYPH, DISABLED)                         \
    NAME::NAME(WINDOW* oOwner, int xID) : _PUSHBUTTONBITMAP(oOwner, xID) { FixFace(); }                    \
    NAME::NAME(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText)      \
        : _PUSHBUTTONBITMAP(oOwner, xID, oPoint, oDimension, cText) {                                      \
        FixFace();                                                                                         \
    }                                                                                                      \
    void NAME::FixFace() {                                                                                 \
        CFIXEDCAPTION = INDONESIAN;                                                                        \
        CFIXEDCAPENGLISH = ENGLISH;                                                                        \
        BITMAP(std::make_shared<GLYPH>());                                                                 \
        BITMAPDISABLED(std::make_shared<DISABLED>());                                                      \
    }                                                                                                      \
    DEFINE_CLASS(NAME)

// TOOLTIPTEXT is called only when the chosen language's tip is non-empty. The constructor's cText
// stays the window text, since _PUSHBUTTONBITMAP2 ignores CAPTION.
#define BRI_BITMAP_ONLY_BUTTON_DEFINITION(NAME, INDONESIAN_TIP, ENGLISH_TIP, GLYPH, DISABLED)               \
    NAME::NAME(WINDOW* oOwner, int xID) : _PUSHBUTTONBITMAP2(oOwner, xID) { FixFace(); }                   \
    NAME::NAME(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText)      \
        : _PUSHBUTTONBITMAP2(oOwner, xID, oPoint, oDimension, cText) {                                     \
        FixFace();                                                                                         \
    }                                                                                                      \
    void NAME::FixFace() {                                                                                 \
        if (const std::string tip = OfLanguage(INDONESIAN_TIP, ENGLISH_TIP); !tip.empty()) TOOLTIPTEXT(tip); \
        BITMAP(std::make_shared<GLYPH>());                                                                 \
        BITMAPDISABLED(std::make_shared<DISABLED>());                                                      \
    }                                                                                                      \
    DEFINE_CLASS(NAME)

// Gives each picture class its DEFINE_CLASS; the constructor is inline in the header.
#define BRI_IMAGE_BUTTON_PICTURE_DEFINITION(NAME, INDONESIAN, ENGLISH, PICTURE, INDONESIAN_TIP, ENGLISH_TIP) \
    DEFINE_CLASS(PICTURE)

// The TOOLTIPTEXT override discards its argument, so the tip CAPTIONASSIGN sets on each caption
// change becomes the button's own tip in the language current at that call.
#define BRI_IMAGE_BUTTON_DEFINITION(NAME, INDONESIAN, ENGLISH, PICTURE, INDONESIAN_TIP, ENGLISH_TIP)        \
    NAME::NAME(WINDOW* oOwner, int xID) : _PUSHBUTTON(oOwner, xID) { FixFace(); }                          \
    NAME::NAME(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,      \
               DWORD kStyle)                                                                               \
        : _PUSHBUTTON(oOwner, xID, oPoint, oDimension, cText, kStyle) {                                    \
        FixFace();                                                                                         \
    }                                                                                                      \
    void NAME::FixFace() {                                                                                 \
        CFIXEDCAPTION = INDONESIAN;                                                                        \
        CFIXEDCAPENGLISH = ENGLISH;                                                                        \
        IMAGE(std::make_shared<PICTURE>());                                                                \
    }                                                                                                      \
    void NAME::TOOLTIPTEXT(const std::string&) { _PUSHBUTTON::TOOLTIPTEXT(OfLanguage(INDONESIAN_TIP, ENGLISH_TIP)); } \
    DEFINE_CLASS(NAME)

// Each table entry yields one set of definitions, so a name added to a table is declared in the
// header and defined here with no other edit.
BRI_CAPTIONED_BUTTONS(BRI_CAPTIONED_BUTTON_DEFINITION)
BRI_BITMAP_ONLY_BUTTONS(BRI_BITMAP_ONLY_BUTTON_DEFINITION)
BRI_IMAGE_BUTTONS(BRI_IMAGE_BUTTON_PICTURE_DEFINITION)
BRI_IMAGE_BUTTONS(BRI_IMAGE_BUTTON_DEFINITION)

#undef BRI_CAPTIONED_BUTTON_DEFINITION
#undef BRI_BITMAP_ONLY_BUTTON_DEFINITION
#undef BRI_IMAGE_BUTTON_PICTURE_DEFINITION
#undef BRI_IMAGE_BUTTON_DEFINITION

}  // namespace brinsolate
