// WINDEDUCT: the deduct, which never touches the customer display.
#include "members/reports/receipt_entry.h"
#include "members/topup/topup_deduct_window.h"

namespace brinsolate {

const BookingKind& WINDEDUCT::Kind() const {
    static constexpr BookingKind kDeduct{
        "Deduct", "DEDUCT", 4, "DEDUCT :", "Empty field Deduct !", BookingPage::kDeduct, &CETAKDEDUCTFORM};
    return kDeduct;
}

void WINDEDUCT::POSTINIT(const Value& oOwner, const Value& oMember) {
    ShowKind();
    _WINTOPUPDEDUCT::POSTINIT(oOwner, oMember);
}

DEFINE_CLASS(WINDEDUCT)

}  // namespace brinsolate
