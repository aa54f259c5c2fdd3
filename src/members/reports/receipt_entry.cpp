/*
 * Opens the receipt and statement windows after their records have been checked. The top-up and
 * deduct entries share one template that checks the member, the amount and the form file before
 * any window exists. The statement entry checks only the member and the history's row count. Each
 * entry fills the window's record fields between INIT and SHOW, and each answers TRUE.
 */
#include "members/reports/receipt_entry.h"

#include "core/files/file_checks.h"
#include "core/settings/global_settings.h"
#include "link/records/history_table.h"
#include "link/records/topup_deduct_record.h"
#include "members/reports/receipt_windows.h"

namespace brinsolate {
namespace {

// Receipt must offer INIT(WINDOW*), the fields ODBMEMBER and ODBTOPUPDEDUCT, and SHOW. Every check
// runs before the window is built, so an amount of 0 or below returns quietly with no window.
template <class Receipt>
void ShowReceipt(WINDOW* owner, const char* formName, const std::shared_ptr<DBMEMBER>& member,
                 const std::shared_ptr<DBTOPUPDEDUCT>& operation) {
    if (!member || !operation || operation->FNILAI <= 0) return;
    if (!VOFILE(RET_DIR_REPORT() + "\\" + formName + ".rp3")) return;
    Receipt window;
    if (!window.INIT(owner)) return;
    // The fields are set after INIT and before SHOW, because BUTTONCETAK dereferences them while
    // the modal window is up.
    window.ODBMEMBER = member;
    window.ODBTOPUPDEDUCT = operation;
    window.SHOW();
}

}  // namespace

bool CETAKTOPUPFORM(WINDOW* oOwner, const std::shared_ptr<DBMEMBER>& oMember,
                    const std::shared_ptr<DBTOPUPDEDUCT>& oTopUp) {
    ShowReceipt<WINCETAKTOPUP>(oOwner, "Form TopUp", oMember, oTopUp);
    return true;
}

bool CETAKDEDUCTFORM(WINDOW* oOwner, const std::shared_ptr<DBMEMBER>& oMember,
                     const std::shared_ptr<DBTOPUPDEDUCT>& oDeduct) {
    ShowReceipt<WINCETAKDEDUCT>(oOwner, "Form Deduct", oMember, oDeduct);
    return true;
}

bool CETAKMUTASIFORM(WINDOW* oOwner, const std::shared_ptr<DBMEMBER>& oMember,
                     const std::shared_ptr<BASMUTATION>& oHistory, const Array& aRecords) {
    // LASTREC() of 0 means the history holds no rows, so there is nothing to list.
    if (!oMember || !oHistory || oHistory->LASTREC() == 0) return true;
    WINCETAKMUTASI window;
    if (!window.INIT(oOwner)) return true;
    window.ODBMEMBER = oMember;
    window.OBASMUTATION = oHistory;
    window.ARECORDS = aRecords;
    window.SHOW();
    return true;
}

}  // namespace brinsolate
