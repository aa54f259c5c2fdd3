// The administrator's "Type of Payment" and "Print Setup": their windows,
// nothing else.
#include "members/payment_types/payment_types_window.h"
#include "members/reports/print_setup_window.h"
#include "shell/main_window/operator_main_window.h"

namespace brinsolate {

void WINSTARTING::BUTTONTIPEPEMBAYARAN() {
    WINTIPEPEMBAYARAN paymentTypes;
    if (paymentTypes.INIT(this)) paymentTypes.SHOW();
}

void WINSTARTING::BUTTONCETAKSETUP() {
    WINCETAKSETUP printSetup;
    if (printSetup.INIT(this)) printSetup.SHOW();
}

}  // namespace brinsolate
