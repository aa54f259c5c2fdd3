// The operator's "Configuration": the customer display prepared again from
// its settings (so settings saved before take effect now), the server's
// branch list, then the configuration window.
#include <string>

#include "core/boxes/message_boxes.h"
#include "platform/gui/pointer.h"
#include "shell/configuration/configuration_window.h"
#include "shell/main_window/operator_main_window.h"
#include "link/server/pages/branch_list.h"
#include "link/server/server_session.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {

void WINSTARTING::BUTTONKONFIGURASI() {
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    Answer<std::vector<Branch>> branches;
    {
        WINTUNGGU wait;
        const bool waiting = wait.INIT(this);
        if (waiting) wait.SHOW();
        CHECKPORT();
        branches = Branches(Session());
        if (waiting) wait.ENDDIALOG();
    }
    if (!branches.Ok()) {
        BOXERROR(this, branches.text);
    } else if (branches.value.empty()) {
        BOXERROR(this, "No Branch List found !");
    } else {
        Array choices;
        for (const Branch& branch : branches.value) choices.Add(Value(Array{Value(branch.name), Value(branch.id)}));
        WINKONFIGURASI configuration;
        if (configuration.INIT(this, Value(choices))) configuration.SHOW();
    }
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
}

}  // namespace brinsolate
