// The operator's card buttons: "Register ACR120 Card" prepares blank cards;
// "Issue ACR120 Card" writes a member's id onto a blank card and "Write Off
// ACR120 Card" clears a card, each telling the server the card's serial.
// Issue and write-off need no branch: they only mend a card.
#include "core/boxes/message_boxes.h"
#include "link/records/member_record.h"
#include "platform/runtime/national_format.h"
#include "cards/card_layout.h"
#include "cards/card_operations.h"
#include "cards/register_window.h"
#include "shell/main_window/operation_steps.h"
#include "link/server/pages/member_card_serial.h"
#include "link/server/server_session.h"
#include "shell/main_window/operator_main_window.h"

namespace brinsolate {

void WINSTARTING::BUTTONREGISTERACR120() {
    if (!ISVALIDKONFIGURASI()) return;
    WINREGISTERACR120 registration;
    if (registration.INIT(this)) registration.SHOW();
}

void WINSTARTING::BUTTONBUATACR120() {
    const std::shared_ptr<DBMEMBER> member = SearchMember(*this, false);
    if (!member) return;
    if (!member->DNONAKTIF.IsEmpty() && Today() >= member->DNONAKTIF) {
        BOXERROR(this, "Member already inactive ! (" + DateToText(member->DNONAKTIF));
        return;
    }
    const std::string serial = ACR120ISSUECARD(this, card_layout::MemberIdBytes(member->LIID), "");
    // No card written: the card window has said why.
    if (serial.empty()) return;
    RunOperation(*this, [&] { return RecordMemberCard(Session(), member->LIID, serial); });
}

void WINSTARTING::BUTTONHAPUSACR120() {
    const std::string serial = ACR120CLEARCARD(this, "");
    if (serial.empty()) return;
    RunOperation(*this, [&] { return RecordCardWrittenOff(Session(), serial); });
}

}  // namespace brinsolate
