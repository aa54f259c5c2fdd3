/*
 * Implements the framework push button's choice between base, English and fixed captions, the tool
 * tip made from the shown caption, the default-button style around focus changes, and the greyed
 * painting used while its owner has lost the focus. Every caption path ends in CAPTIONASSIGN,
 * which sets the tip before handing the text to PUSHBUTTON. DISPATCH takes over WM_PAINT only
 * while LOWNERLOSTFOCUSDISABLE is set, and OWNERLOSTFOCUSDISABLE redraws at once whenever it
 * changes that flag.
 */
#include "choices/buttons/framework_push_button.h"

#include "choices/buttons/button_paint.h"
#include "core/settings/global_settings.h"
#include "platform/gui/font.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

bool ShowsEnglish() { return LANGUAGEGET() == 2; }

// The caption as a tip: no hot-key marks, no trailing blanks.
std::string TipText(const std::string& caption) {
    std::string tip;
    for (char c : caption)
        if (c != '&') tip += c;
    // find_last_not_of gives npos for an empty or all-blank tip, and npos + 1 wraps to 0, so the
    // whole string is erased; "&Save  " becomes "Save".
    tip.erase(tip.find_last_not_of(' ') + 1);
    return tip;
}

}  // namespace

void _PUSHBUTTON::CAPTION(const std::string& cCaption) {
    // A subclass's fixed caption replaces whatever the window passes, so a ready-made button keeps
    // its text whatever the window assigns.
    CCAPTIONBASE = CFIXEDCAPTION.empty() ? cCaption : CFIXEDCAPTION;
    if (ShowsEnglish() && !CFIXEDCAPENGLISH.empty()) CAPTIONASSIGN(CFIXEDCAPENGLISH);
    else if (ShowsEnglish() && !CCAPENGLISH.empty()) CAPTIONASSIGN(CCAPENGLISH);
    else CAPTIONASSIGN(CCAPTIONBASE);
}

std::string _PUSHBUTTON::CAPENGLISH(const std::string& cEnglish) {
    const std::string& english = CFIXEDCAPENGLISH.empty() ? cEnglish : CFIXEDCAPENGLISH;
    if (ShowsEnglish()) CAPTIONASSIGN(english);
    CCAPENGLISH = english;
    return CCAPENGLISH;
}

void _PUSHBUTTON::CAPTIONASSIGN(const std::string& cText) {
    TOOLTIPTEXT(TipText(cText));
    PUSHBUTTON::CAPTION(cText);
}

void _PUSHBUTTON::REFRESHCAPTION() {
    CAPTIONASSIGN(ShowsEnglish() && !CCAPENGLISH.empty() ? CCAPENGLISH : CCAPTIONBASE);
}

void _PUSHBUTTON::SETFOCUS() {
    SETSTYLE(BS_DEFPUSHBUTTON, true);
    REDRAWCONTROL();
    PUSHBUTTON::SETFOCUS();
}

void _PUSHBUTTON::FOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) {
    PUSHBUTTON::FOCUSCHANGE(oEvent);
    SETSTYLE(BS_DEFPUSHBUTTON, false);
    REDRAWCONTROL();
}

void _PUSHBUTTON::OWNERLOSTFOCUSDISABLE(bool lDisable) {
    LOWNERLOSTFOCUSDISABLE = lDisable;
    REDRAWCONTROL();
}

HFONT _PUSHBUTTON::PaintFont() const {
    if (FONT() && FONT()->HANDLE()) return FONT()->HANDLE();
    if (HGDIOBJ font = ::GetStockObject(DEFAULT_GUI_FONT)) return static_cast<HFONT>(font);
    return static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
}

void _PUSHBUTTON::OWNERLOSTFOCUSPAINT() {
    const PaintCycle paint(HANDLE());
    HDC dc = paint.get();
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    RECT frame = client;
    ::DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH);
    ::SetBkMode(dc, button_paint::kTransparentBackground);
    const SelectedObject font(dc, PaintFont());
    // The shown caption is drawn with its "&" marks, in the same format as the normal caption, so
    // the hot-key underline stays while greyed.
    DRAWTEXTDISABLE(dc, client, CAPTION(), button_paint::kCaptionFormat);
}

LRESULT _PUSHBUTTON::DISPATCH(EVENT& oEvent) {
    if (oEvent.MESSAGE() == WM_PAINT && LOWNERLOSTFOCUSDISABLE) {
        OWNERLOSTFOCUSPAINT();
        return 0;
    }
    return PUSHBUTTON::DISPATCH(oEvent);
}

DEFINE_CLASS(_PUSHBUTTON)

}  // namespace brinsolate
