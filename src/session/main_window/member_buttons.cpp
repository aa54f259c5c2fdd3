// The operator's "New Member" and "Edit Member": the member form, new or
// filled from the member the search found.
#include "members/form/member_form.h"
#include "members/records/member_record.h"
#include "session/main_window/operation_steps.h"
#include "session/main_window/operator_main_window.h"

namespace brinsolate {

void WINSTARTING::BUTTONPELANGGANBARU() {
    if (!ISVALIDKONFIGURASI()) return;
    WriteOperationTitle("NEW MEMBER...");
    WINMEMBERBARU form;
    if (form.INIT(this)) form.SHOW();
}

void WINSTARTING::BUTTONPELANGGANEDIT() {
    if (!ISVALIDKONFIGURASI()) return;
    const std::shared_ptr<DBMEMBER> member = SearchMember(*this, false);
    if (!member) return;
    WINMEMBEREDIT form;
    if (form.INIT(this, member)) form.SHOW();
}

}  // namespace brinsolate
