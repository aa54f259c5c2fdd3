// Members are saved through SaveMemberOnce. A new member's save whose answer
// never came back (or came back unreadable) may have registered the member,
// and saving it again would register it twice: with codes from the server
// nothing refuses the second. So before the same member is saved again it is
// looked up on the server.
#pragma once

#include <cstdint>
#include <optional>

#include "link/server/answer.h"
#include "link/server/ask_operator.h"
#include "link/server/pages/member_save_answer.h"

namespace brinsolate {

class DBMEMBER;
class QZHTTP;

// Saves `member` (new, or the changes of member `id`) once.
//
// A new member whose save was lost or answered unreadably is remembered by
// its entries, whose texts are compared as the server keeps them
// (ServerTrimmed, server_value.h). Before a member with the same entries is saved again, the
// member search is asked for it: a member with those entries found (the
// newest, when several) is answered as saved, without its PIN, which only
// the lost answer carried (`pinLost`), and nothing is sent; not there, it is
// forgotten and the member is saved. A member whose code the server gives
// is looked up before it is sent too, so that a namesake registered earlier
// is never taken for it. When the search cannot tell, `ask` is asked a
// question that names the member: TRUE forgets it and saves, FALSE sends
// nothing and answers nothing. A lost save is looked up at once; when not
// found it is answered as it came and remembered. Changes of an existing
// member are sent as they are: saving them twice changes nothing.
std::optional<Answer<SavedMember>> SaveMemberOnce(QZHTTP& session, bool isNew, std::int32_t id, const DBMEMBER& member,
                                                  const AskOperator& ask);

}  // namespace brinsolate
