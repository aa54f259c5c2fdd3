// The operator's "New Member" and "Edit Member": the member form, new or
// filled from the member the search found. A voucher range may be booked
// with a first top-up, so in voucher mode the new form offers the server's
// payment types.
#include "choices/combo_box/framework_combo_box.h"
#include "members/form/member_form.h"
#include "link/records/member_record.h"
#include "members/topup/topup_deduct_window.h"
#include "shell/main_window/operation_steps.h"
#include "shell/main_window/operator_main_window.h"
#include "link/server/server_session.h"

namespace brinsolate {

void WINSTARTING::BUTTONPELANGGANBARU() {
    if (!ISVALIDKONFIGURASI()) return;
    const bool voucher = TheBranch().LVOUCHER;
    Array paymentTypes;
    if (voucher && !Session().LISTLUNTIP(this, paymentTypes)) return;
    WriteOperationTitle("NEW MEMBER...");
    WINMEMBERBARU form;
    if (!form.INIT(this)) return;
    // An empty list leaves the box hidden.
    if (voucher) FillPaymentTypes(*form.ODCTIPEPEMBAYARAN, paymentTypes);
    form.SHOW();
}

void WINSTARTING::BUTTONPELANGGANEDIT() {
    if (!ISVALIDKONFIGURASI()) return;
    const std::shared_ptr<DBMEMBER> member = SearchMember(*this, false);
    if (!member) return;
    WINMEMBEREDIT form;
    if (form.INIT(this, member)) form.SHOW();
}

}  // namespace brinsolate
