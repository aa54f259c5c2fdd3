// "Check Balance" of both main windows: the balance station, which loops by
// itself until the operator closes it.
#include "members/balance/balance_window.h"
#include "shell/main_window/main_window_base.h"
#include "shell/main_window/operation_steps.h"

namespace brinsolate {

void _WINSTARTING::BUTTONCEKSALDO() {
    if (!ISVALIDKONFIGURASI()) return;
    WriteOperationTitle("CHECK BALANCE...");
    WINSALDO station;
    if (station.INIT(this)) station.SHOW(SW_SHOWNORMAL);
}

}  // namespace brinsolate
