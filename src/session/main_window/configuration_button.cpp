// The operator's "Configuration": the customer display prepared again from
// its settings (so settings saved before take effect now), the server's
// branch list, then the configuration window.
#include <string>

#include "platform/gui/pointer.h"
#include "session/configuration/branch_list.h"
#include "session/configuration/configuration_window.h"
#include "session/main_window/operator_main_window.h"
#include "session/startup/server_session.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {

void WINSTARTING::BUTTONKONFIGURASI() {
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    std::string answer;
    {
        WINTUNGGU wait;
        const bool waiting = wait.INIT(this);
        if (waiting) wait.SHOW();
        CHECKPORT();
        QZHTTP& session = Session();
        session.DATARESET();
        answer = session.GETDOCUMENT("/jsphp/getlistcabang.php");
        if (waiting) wait.ENDDIALOG();
    }
    const Array branches = BranchListFromAnswer(*this, answer);
    if (!branches.IsEmpty()) {
        WINKONFIGURASI configuration;
        if (configuration.INIT(this, Value(branches))) configuration.SHOW();
    }
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
}

}  // namespace brinsolate
