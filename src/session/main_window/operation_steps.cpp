/*
 * Steps that several operator buttons share: a title written to the customer display, the member
 * search dialog, and a short form posted to the server. The post runs under the busy pointer and
 * the please-wait window and judges the answer with IsOkAnswer.
 */
#include "session/main_window/operation_steps.h"

#include "core/boxes/message_boxes.h"
#include "devices/display_forwarders.h"
#include "members/search/member_find.h"
#include "platform/gui/pointer.h"
#include "session/server/answer_kind.h"
#include "session/startup/server_session.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {

void WriteOperationTitle(const std::string& title) {
    if (!ISPORTDISPLAYOK()) return;
    PORTDISPLAYMESSOFF();
    PORTDISPLAYCLEAR();
    if (ISPORTDISPLAYCALCULATOR()) return;  // a calculator display shows numbers only
    PORTDISPLAYPOS1();
    PORTDISPLAYWRITELINE(title, false);
}

std::shared_ptr<DBMEMBER> SearchMember(WINDOW& owner, bool cardOnly) {
    WINMEMBERFIND find;
    // A search window that fails to open counts as no member chosen.
    if (!find.INIT(&owner, cardOnly)) return nullptr;
    find.SHOW();
    return find.RESULT() == 1 ? find.OSELECTMEMBER : nullptr;
}

bool PostOperationPage(WINDOW& owner, std::string_view path, PageFields fields) {
    owner.POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    std::string answer;
    {
        WINTUNGGU wait;
        const bool waiting = wait.INIT(&owner);
        if (waiting) wait.SHOW();
        QZHTTP& session = Session();
        session.DATARESET();
        for (const auto& [name, value] : fields) session.DATAADD(name, value);
        answer = session.GETDOCUMENT(path);
        if (waiting) wait.ENDDIALOG();
    }
    owner.POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
    // Any answer that is not "Ok:" is shown unchanged as the error.
    if (IsOkAnswer(answer)) return true;
    BOXERROR(&owner, answer);
    return false;
}

}  // namespace brinsolate
