/*
 * Builds the shared Print/Close window and three receipt kinds, which differ only in the form name
 * and the table writer they hand to PrintForm. Each Print writes the header table first, then the
 * kind's own tables, chained with && so that a failed writer skips the rest. Only then does the
 * form run through RP3CETAKDEFAULT with target 1, which a PrintTo value stored for that form
 * replaces.
 */
#include "members/reports/receipt_windows.h"

#include "choices/buttons/ready_made_buttons.h"
#include "choices/choice_basics/caption_language.h"
#include "core/settings/global_settings.h"
#include "graphics/pictures/picture_classes.h"
#include "listviews/list_view/owner_pointer.h"
#include "link/records/history_table.h"
#include "link/records/member_record.h"
#include "link/records/topup_deduct_record.h"
#include "members/reports/report_bridge.h"
#include "members/reports/work_tables.h"
#include "platform/gui/icon.h"
#include "platform/runtime/services.h"

namespace brinsolate {

DEFINE_CLASS(WINCETAK)
DEFINE_CLASS(WINCETAKTOPUP)
DECLARE_METHODS(WINCETAKTOPUP, BUTTONCETAK)
DEFINE_CLASS(WINCETAKDEDUCT)
DECLARE_METHODS(WINCETAKDEDUCT, BUTTONCETAK)
DEFINE_CLASS(WINCETAKMUTASI)
DECLARE_METHODS(WINCETAKMUTASI, BUTTONCETAK)

namespace {

constexpr int kCloseOwnerAlignment = 16512;
// The receipts ask "Preview?" with Yes as the default unless the print setup stored otherwise.
constexpr std::uint16_t kReceiptPrintTarget = 1;

// The header table of every receipt: today, nothing else of its own.
bool WriteReceiptHeader(WINDOW* window) {
    // A FALSE answer stops the && chain in every BUTTONCETAK, so no form runs without its header
    // table. Only today's date is filled in; the other dates, texts and the number are empty.
    return KONTROCREATE(window, Services().Now().date, Date(), Date(), "", "", 0, "");
}

}  // namespace

bool WINCETAK::INIT(WINDOW* oOwner, const Value& uExtra) {
    PREINIT();
    // The template loads before any control is attached; on failure nothing is created and INIT
    // answers FALSE.
    if (!_DIALOGWINDOW::INIT(oOwner, "WinCetak", true)) return false;
    OwnControl(std::make_unique<_BUTTONPRINT>(this, kIdPrint))->HyperLabel(HYPERLABEL("BUTTONCETAK"_sym, "&Cetak"));
    auto* close = OwnControl(std::make_unique<_BUTTONCLOSE>(this, kIdClose));
    close->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    close->OWNERALIGNMENT(kCloseOwnerAlignment);
    // The caption follows the language setting at creation time, while the hyper label keeps the
    // Indonesian text.
    CAPTION(EnglishCaptions() ? "Print" : "Cetak");
    HyperLabel(HYPERLABEL("WINCETAK"_sym, "Cetak"));
    ICON(std::make_shared<ICON_REPORT>());
    ICONSM(std::make_shared<class ICON>("ICON_REPORT", DIMENSION{16, 16}));
    // POSTINIT receives the owner and the caller's extra value once every control exists.
    POSTINIT(Value(RefTo(oOwner)), uExtra);
    return true;
}

void WINCETAK::PrintForm(const char* formName, const std::function<bool()>& writeTables) {
    // The busy pointer is held for the whole call, covering the writers and the report run as well
    // as the early return.
    OwnerPointer busy(this);
    if (!writeTables()) return;  // the writer has told the operator why
    // The path is the report folder, a backslash, the name and ".rp3", e.g. "Form TopUp" gives
    // <report folder>\Form TopUp.rp3. The tables are read from the report data folder. The result
    // code is not used, so the window stays open whatever it is.
    RP3CETAKDEFAULT(this, RET_DIR_REPORT() + "\\" + formName + ".rp3", formName, RET_DIR_REPDB(), kReceiptPrintTarget);
}

void WINCETAKTOPUP::BUTTONCETAK() {
    // Both fields are dereferenced here, so the receipt entry must have filled them before Print
    // can be pressed.
    PrintForm("Form TopUp",
              [this] { return WriteReceiptHeader(this) && PAYTOPCREATE(this, *ODBMEMBER, *ODBTOPUPDEDUCT); });
}

void WINCETAKDEDUCT::BUTTONCETAK() {
    PrintForm("Form Deduct",
              [this] { return WriteReceiptHeader(this) && PAYDEDCREATE(this, *ODBMEMBER, *ODBTOPUPDEDUCT); });
}

void WINCETAKMUTASI::BUTTONCETAK() {
    PrintForm("Form Mutation",
              [this] { return WriteReceiptHeader(this) && PAYMUTCREATE(this, *ODBMEMBER, *OBASMUTATION, ARECORDS); });
}

}  // namespace brinsolate
