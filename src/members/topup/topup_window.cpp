// WINTOPUP: the top-up, which the customer watches on the display.
#include "core/helpers/number_helpers.h"
#include "devices/display_forwarders.h"
#include "edits/single_line/single_line_edit.h"
#include "members/reports/receipt_entry.h"
#include "members/topup/top_up_echo.h"
#include "members/topup/topup_deduct_window.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {

const BookingKind& WINTOPUP::Kind() const {
    static constexpr BookingKind kTopUp{
        "Top Up", "TOP UP", 2, "TOP UP :", "Empty field Top Up !", BookingPage::kTopUp, &CETAKTOPUPFORM};
    return kTopUp;
}

void WINTOPUP::POSTINIT(const Value& oOwner, const Value& oMember) {
    ShowKind();
    _WINTOPUPDEDUCT::POSTINIT(oOwner, oMember);
}

LRESULT WINTOPUP::DISPATCH(EVENT& oEvent) {
    if (oEvent.MESSAGE() == WM_COMMAND && HIWORD(oEvent.WPARAM()) == EN_CHANGE && LOWORD(oEvent.WPARAM()) == kIdTopUp &&
        ::IsWindowVisible(HANDLE()) && ISPORTDISPLAYOK())
        EchoTopUpAmount(ODCTOPUP->CURRENTTEXT(), ODCTOPUP->PICTURE());
    return _WINTOPUPDEDUCT::DISPATCH(oEvent);
}

// The global display itself is reset: a second display object would open
// the port the global one holds, which fails (and on LPT says so each time).
void WINTOPUP::AfterBooking() {
    PORTDISPLAYHIDECURSOR();
    PORTDISPLAYOVERWRITEMODE();
    PORTDISPLAYCLEAR();
    PORTDISPLAYMESSON();
}

void WINTOPUP::CLOSE(EVENT& oEvent) {
    PORTDISPLAYMESSON();
    _WINTOPUPDEDUCT::CLOSE(oEvent);
}

DEFINE_CLASS(WINTOPUP)

}  // namespace brinsolate
