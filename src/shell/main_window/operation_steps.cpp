/*
 * Shared steps of the operation buttons: a title on the customer display, a modal member search,
 * and a server call under busy feedback that reports failure in an error box.
 */
#include "shell/main_window/operation_steps.h"

#include "core/boxes/message_boxes.h"
#include "devices/display_forwarders.h"
#include "members/search/member_find.h"
#include "platform/gui/pointer.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {

void WriteOperationTitle(const std::string& title) {
    if (!ISPORTDISPLAYOK()) return;
    // Rotation goes off first, so the idle texts do not come back over the cleared display.
    PORTDISPLAYMESSOFF();
    PORTDISPLAYCLEAR();
    if (ISPORTDISPLAYCALCULATOR()) return;  // a calculator display shows numbers only
    PORTDISPLAYPOS1();
    PORTDISPLAYWRITELINE(title, false);
}

std::shared_ptr<DBMEMBER> SearchMember(WINDOW& owner, bool cardOnly) {
    WINMEMBERFIND find;
    if (!find.INIT(&owner, cardOnly)) return nullptr;
    find.SHOW();
    // Only a result of 1 returns the chosen member; any other ending gives nullptr.
    return find.RESULT() == 1 ? find.OSELECTMEMBER : nullptr;
}

bool RunOperation(WINDOW& owner, const std::function<Answer<Done>()>& call) {
    owner.POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    Answer<Done> answer;
    {
        // Scoped so the wait window closes before the arrow returns and before any error box
        // opens; the call still runs when INIT fails.
        WINTUNGGU wait;
        const bool waiting = wait.INIT(&owner);
        if (waiting) wait.SHOW();
        answer = call();
        if (waiting) wait.ENDDIALOG();
    }
    owner.POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
    if (answer.Ok()) return true;
    BOXERROR(&owner, answer.text);
    return false;
}

}  // namespace brinsolate
