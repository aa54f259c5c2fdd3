// The font-setting texts: a right-click menu on the text lets the user
// choose its font and, in the second variant, its text and background
// colours. A choice is shown at once and remembered under the control's
// registry key; SETFROMREGISTRY brings the remembered look back.
//
//   _FIXEDTEXTSETFONT    the menu commands and the three choices; no items of its own
//   _FIXEDTEXTSETFONT1   menu: font; loads the font
//   _FIXEDTEXTSETFONT2   menu: font, text colour, background; loads all three
//   FIXEDTEXTSETFONT1/2  load when their hyperlabel (and with it their name
//                        and key) is given, so as part of being made
//
// Registry values under REGISTRYKEY(): "FontName", "FontSize" (points),
// "FontBold", "FontItalic" (1 or 0); "FontColorRed", "FontColorGreen",
// "FontColorBlue"; "BackgroundRed", "BackgroundGreen", "BackgroundBlue".
#pragma once

#include "edits/fixed_texts/fixed_text_base.h"

namespace brinsolate {

class _FIXEDTEXTSETFONT : public _FIXEDTEXT, public FontTextMenuHooks {
    DECLARE_CLASS(_FIXEDTEXTSETFONT, _FIXEDTEXT)
    // The text reports mouse input (SS_NOTIFY), so it gets its right clicks.
    _FIXEDTEXTSETFONT(WINDOW* oOwner, int xID, DWORD kStyle = 0, DWORD kExStyle = 0);
    _FIXEDTEXTSETFONT(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                      DWORD kStyle = 0, DWORD kExStyle = 0);

    // Appends the items to the first popup of the context menu (an empty
    // list menu when the text has none): 8010 font; with `lColors` also 8011
    // text colour, a separator and 8009 background.
    void CONTEXTMENUADDITIONALINIT(bool lColors);
    // The menu's commands, passed on by the dialog: 8010, 8011, 8009.
    void MENUEVENT(int nItemID) override;
    // Each asks in its standard dialog; a confirmed choice is shown and
    // written, a cancelled one changes nothing.
    void USERSETFONT();
    void USERSETFONTCOLOR();
    void USERSETBACKGROUND();

    // TRUE once SETFROMREGISTRY of a variant applied any remembered part;
    // windows then leave their own default look out.
    bool LSETFROMREGISTRY = false;

protected:
    // The remembered font, when all of it was read and it names a face and a
    // size above 0.
    void LoadFontFromRegistry();
    // The remembered text colour and background, each on its own.
    void LoadColoursFromRegistry();
};

class _FIXEDTEXTSETFONT1 : public _FIXEDTEXTSETFONT {
    DECLARE_CLASS(_FIXEDTEXTSETFONT1, _FIXEDTEXTSETFONT)
    _FIXEDTEXTSETFONT1(WINDOW* oOwner, int xID, DWORD kStyle = 0, DWORD kExStyle = 0);
    _FIXEDTEXTSETFONT1(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                       DWORD kStyle = 0, DWORD kExStyle = 0);
    void SETFROMREGISTRY() { LoadFontFromRegistry(); }
};

class _FIXEDTEXTSETFONT2 : public _FIXEDTEXTSETFONT {
    DECLARE_CLASS(_FIXEDTEXTSETFONT2, _FIXEDTEXTSETFONT)
    _FIXEDTEXTSETFONT2(WINDOW* oOwner, int xID, DWORD kStyle = 0, DWORD kExStyle = 0);
    _FIXEDTEXTSETFONT2(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                       DWORD kStyle = 0, DWORD kExStyle = 0);
    void SETFROMREGISTRY();
};

class FIXEDTEXTSETFONT1 : public _FIXEDTEXTSETFONT1 {
    DECLARE_CLASS(FIXEDTEXTSETFONT1, _FIXEDTEXTSETFONT1)
    using _FIXEDTEXTSETFONT1::_FIXEDTEXTSETFONT1;
    void HyperLabel(HYPERLABEL oHyperLabel) override;
    using _FIXEDTEXTSETFONT1::HyperLabel;
};

class FIXEDTEXTSETFONT2 : public _FIXEDTEXTSETFONT2 {
    DECLARE_CLASS(FIXEDTEXTSETFONT2, _FIXEDTEXTSETFONT2)
    using _FIXEDTEXTSETFONT2::_FIXEDTEXTSETFONT2;
    void HyperLabel(HYPERLABEL oHyperLabel) override;
    using _FIXEDTEXTSETFONT2::HyperLabel;
};

}  // namespace brinsolate
