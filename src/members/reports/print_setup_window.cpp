/*
 * Shows the print setup dialog. Each of its three form buttons calls CETAKSETUP for one form,
 * passing a report name and a caption.
 */
#include "members/reports/print_setup_window.h"

#include "choices/buttons/ready_made_buttons.h"
#include "members/reports/report_setup.h"

namespace brinsolate {

DEFINE_CLASS(WINCETAKSETUP)
DECLARE_METHODS(WINCETAKSETUP, BUTTONTOPUP, BUTTONDEDUCT, BUTTONMUTATION, BUTTONTUTUP)

bool WINCETAKSETUP::INIT(WINDOW* oOwner) {
    PREINIT();
    // Returns false when the template cannot be loaded, before any button is made.
    if (!_DIALOGWINDOW::INIT(oOwner, "WinCetakSetup", true)) return false;
    // One row per form button: id, label name and caption. The loop gives every button the same
    // two bitmaps.
    const struct {
        int id;
        Symbol name;
        const char* caption;
    } forms[] = {{kIdTopUp, "BUTTONTOPUP"_sym, "Form TopUp"},
                 {kIdDeduct, "BUTTONDEDUCT"_sym, "Form Deduct"},
                 {kIdMutation, "BUTTONMUTATION"_sym, "Form Mutation"}};
    for (const auto& form : forms) {
        auto* button = OwnControl(std::make_unique<_PUSHBUTTONBITMAP>(this, form.id));
        button->HyperLabel(HYPERLABEL(form.name, form.caption));
        button->BITMAP(std::make_shared<BMPPRINTSETUP>());
        button->BITMAPDISABLED(std::make_shared<BMPPRINTSETUPDISABLE>());
    }
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e"));
    CAPTION("Print Setup");
    HyperLabel(HYPERLABEL("WINCETAKSETUP"_sym, "Print Setup"));
    POSTINIT(Value(RefTo(oOwner)), Value());
    return true;
}

// The caption passed is the same as the button's own caption.
void WINCETAKSETUP::BUTTONTOPUP() { CETAKSETUP(this, "RP3TOPUP", "Form TopUp"); }
void WINCETAKSETUP::BUTTONDEDUCT() { CETAKSETUP(this, "RP3DEDUC", "Form Deduct"); }
void WINCETAKSETUP::BUTTONMUTATION() { CETAKSETUP(this, "RP3MUTAT", "Form Mutation"); }

}  // namespace brinsolate
