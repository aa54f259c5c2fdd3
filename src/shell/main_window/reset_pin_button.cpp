// The operator's "Reset Member PIN": after a Yes the server forgets the
// member's PIN, and the member sets a new one without the old.
#include <cstdint>

#include "core/boxes/message_boxes.h"
#include "link/records/member_record.h"
#include "shell/main_window/operation_steps.h"
#include "shell/main_window/operator_main_window.h"
#include "link/server/pages/member_pin.h"
#include "link/server/server_session.h"

namespace brinsolate {
namespace {

constexpr std::uint16_t kResetAnswerYesByDefault = 1;

}  // namespace

void WINSTARTING::BUTTONRESETPIN() {
    if (!ISVALIDKONFIGURASI()) return;
    const std::shared_ptr<DBMEMBER> member = SearchMember(*this, false);
    if (!member) return;
    if (!BOXASK(this, "Reset PIN Member : " + member->CNAMA + " ?", kResetAnswerYesByDefault)) return;
    if (RunOperation(*this, [&] { return ResetPin(Session(), member->LIID); }))
        BOXINFO(this, "Reset PIN", "PIN Member : " + member->CNAMA + " telah direset !");
}

}  // namespace brinsolate
