/*
 * Offers a top-up straight after a member is saved: a question, then the payment types from the
 * session, then the top-up dialog. A No answer or a failed step ends it without showing the
 * dialog.
 */
#include "members/topup/first_topup.h"

#include "core/boxes/message_boxes.h"
#include "members/topup/topup_deduct_window.h"
#include "link/server/server_session.h"

namespace brinsolate {

void OfferFirstTopUp(WINDOW& form, const std::shared_ptr<DBMEMBER>& oMember) {
    constexpr std::uint16_t kYesByDefault = 1;
    if (!BOXASK(&form, "Top Up Value ?", kYesByDefault)) return;
    Array paymentTypes;
    // A failed fetch of the payment types returns before the dialog is created.
    if (!Session().LISTLUNTIP(&form, paymentTypes)) return;
    WINTOPUP dialog;
    if (!dialog.INIT(&form, oMember)) return;
    FillPaymentTypes(*dialog.ODCTIPEPEMBAYARAN, paymentTypes);
    dialog.SHOW();
}

}  // namespace brinsolate
