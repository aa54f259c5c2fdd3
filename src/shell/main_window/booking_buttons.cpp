// The operator's "Top Up" and "Deduct": the member by card, the server's
// payment types, then the booking dialog. Only the top-up is shown on the
// customer display.
#include <memory>

#include "link/records/member_record.h"
#include "members/topup/topup_deduct_window.h"
#include "shell/main_window/operation_steps.h"
#include "shell/main_window/operator_main_window.h"
#include "link/server/server_session.h"

namespace brinsolate {
namespace {

template <class BookingDialog>
void OpenBookingDialog(WINDOW& owner) {
    const std::shared_ptr<DBMEMBER> member = SearchMember(owner, true);
    if (!member) return;
    Array paymentTypes;
    if (!Session().LISTLUNTIP(&owner, paymentTypes)) return;
    BookingDialog dialog;
    if (!dialog.INIT(&owner, member)) return;
    FillPaymentTypes(*dialog.ODCTIPEPEMBAYARAN, paymentTypes);
    dialog.SHOW();
}

}  // namespace

void WINSTARTING::BUTTONTAMBAHNILAI() {
    if (!ISVALIDKONFIGURASI()) return;
    WriteOperationTitle("TOP UP...");
    OpenBookingDialog<WINTOPUP>(*this);
}

void WINSTARTING::BUTTONKURANGNILAI() {
    if (!ISVALIDKONFIGURASI()) return;
    OpenBookingDialog<WINDEDUCT>(*this);
}

}  // namespace brinsolate
