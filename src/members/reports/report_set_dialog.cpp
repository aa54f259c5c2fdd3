/*
 * The print-settings dialog. INIT builds the controls from the template, fills the target combo
 * from a fixed table of codes, and stores the incoming copies and target, which POSTINIT then
 * writes into the controls. Ok reads both back as 16-bit numbers and ends the dialog with 1. Until
 * Ok runs, NUMBERCOPIES and PRINTTO still answer the values passed in, so the caller writes them
 * only on result 1.
 */
#include "members/reports/report_set_dialog.h"

#include "choices/buttons/ready_made_buttons.h"
#include "choices/combo_box/framework_combo_box.h"
#include "core/settings/global_settings.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/gui/controls/group_box.h"

namespace brinsolate {

DEFINE_CLASS(WINPRINTSETUP)
DECLARE_METHODS(WINPRINTSETUP, BUTTONOK, BUTTONTUTUP)

namespace {

// Each entry is one combo line: the code stored in the registry and its English and Indonesian
// captions.
struct PrintTargetChoice {
    std::uint16_t code;
    const char* english;
    const char* indonesian;
};

// In list order; the codes are those the report bridge reads.
constexpr PrintTargetChoice kPrintTargetChoices[] = {
    {0, "---", "---"},
    {1, "Ask: Preview (Yes)", "Tanya: Preview (Yes)"},
    {2, "Ask: Printer (No)", "Tanya: Printer (No)"},
    {3, "Ask: Cancel", "Tanya: Cancel"},
    {5, "Direct: Preview", "Langsung: Preview"},
    {4, "Direct: Printer", "Langsung: Printer"},
};

Array PrintTargetItems() {
    // Captions are English when the language code is 2 and Indonesian for any other code.
    const bool english = LANGUAGEGET() == 2;
    Array items;
    for (const PrintTargetChoice& c : kPrintTargetChoices)
        items.Add(Array{Value(english ? c.english : c.indonesian), Value(int(c.code))});
    return items;
}

}  // namespace

bool WINPRINTSETUP::INIT(WINDOW* oOwner, std::uint16_t nCopies, std::uint16_t nPrintTo) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinPrintSetup", true)) return false;
    OwnControl(std::make_unique<GROUPBOX>(this, 100))->HyperLabel(HYPERLABEL("GROUPBOX2"_sym, ""));
    OwnControl(std::make_unique<GROUPBOX>(this, 101))->HyperLabel(HYPERLABEL("GROUPBOX3"_sym, ""));
    copiesEdit_ = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdCopies));
    copiesEdit_->HyperLabel(HYPERLABEL("NUMBERCOPIES"_sym, ""));
    copiesEdit_->PICTURE("999 copies");
    printToBox_ = OwnControl(std::make_unique<_COMBOBOX>(this, kIdPrintTo));
    printToBox_->HyperLabel(HYPERLABEL("PRINTTO"_sym, ""));
    OwnControl(std::make_unique<_PBOK1>(this, kIdOk))->HyperLabel(HYPERLABEL("BUTTONOK"_sym, "&Ok"));
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("Report Set");
    HyperLabel(HYPERLABEL("WINPRINTSETUP"_sym, "Report Set"));
    // The values are kept in fields because the controls receive them only in POSTINIT, after the
    // template is fully set up.
    copies_ = nCopies;
    printTo_ = nPrintTo;
    printToBox_->FILLUSING(PrintTargetItems());
    POSTINIT(Value(RefTo(oOwner)), Value(Array{Value(int(nCopies)), Value(int(nPrintTo))}));
    return true;
}

void WINPRINTSETUP::POSTINIT(const Value& uArg1, const Value& uArg2) {
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
    // Setting the combo's value selects the item whose code matches the stored target.
    copiesEdit_->VALUE(Value(int(copies_)));
    printToBox_->VALUE(Value(int(printTo_)));
}

void WINPRINTSETUP::BUTTONOK() {
    // The picture allows at most three digits, so the entered number fits the 16-bit field.
    copies_ = std::uint16_t(copiesEdit_->VALUE().AsLong());
    printTo_ = std::uint16_t(printToBox_->VALUE().AsLong());
    // Result 1 is what AskPrintSettings tests before it writes the registry.
    ENDDIALOG(1);
}

}  // namespace brinsolate
