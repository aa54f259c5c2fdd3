/*
 * Builds WINSELECTION's heading and three push buttons. Each button method calls Select with its
 * number, which stores it in SELECTION and ends the dialog.
 */
#include "utility/text_windows/selection_window.h"

#include <memory>

#include "core/settings/global_settings.h"

namespace brinsolate {

bool WINSELECTION::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinSelection", true)) return false;
    ODCINFOTEXT = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdInfoText));
    ODCINFOTEXT->HyperLabel(HYPERLABEL("INFOTEXT"_sym, "..."));
    ODCINFOTEXT->LUSEDRAWTEXT(false);
    // The pointer-to-field array pairs each field with its symbol. Button n gets id kIdSelect1 + n
    // (102, 103 and 104), but all three start with the caption "Select 1" until the caller
    // replaces it.
    _PUSHBUTTON** buttons[] = {&OCCPBSELECT1, &OCCPBSELECT2, &OCCPBSELECT3};
    const Symbol names[] = {"PBSELECT1"_sym, "PBSELECT2"_sym, "PBSELECT3"_sym};
    for (int n = 0; n < 3; ++n) {
        *buttons[n] = OwnControl(std::make_unique<_PUSHBUTTON>(this, kIdSelect1 + n));
        (*buttons[n])->HyperLabel(HYPERLABEL(names[n], "Select 1"));
    }
    CAPTION("Dialog Window");
    HyperLabel(HYPERLABEL("WINSELECTION"_sym, "Dialog Window"));
    POSTINIT(Value(RefTo(oOwner)), Value());
    return true;
}

void WINSELECTION::POSTINIT(const Value& uArg1, const Value& uArg2) {
    // This replaces the caption set in INIT.
    CAPTION(APPLICATIONNAMEGET());
    LALLOWEDESCEXIT(false);
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
}

void WINSELECTION::Select(uint16_t nChoice) {
    // SELECTION is stored before ENDDIALOG so it is ready when the caller reads it after the
    // dialog returns.
    SELECTION = nChoice;
    ENDDIALOG();
}

DEFINE_CLASS(WINSELECTION)
DECLARE_METHODS(WINSELECTION, PBSELECT1, PBSELECT2, PBSELECT3)

}  // namespace brinsolate
