// Members are saved through SaveMemberOnce. A new member's save whose answer
// was lost (none came, or none of the server's own) may have registered the
// member, and one whose answer's id or PIN does not read did, and saving it
// again would register it twice: with codes from the server nothing refuses
// the second. So before the same member is saved again it is looked up on
// the server, and what the search cannot tell is put to the operator
// (send_once.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "link/server/answer.h"
#include "link/server/ask_operator.h"
#include "link/server/pages/member_save_answer.h"

namespace brinsolate {

class DBMEMBER;
class PageLink;

// Saves `member` (new, or the changes of member `id`) once.
//
// A new member is looked up by its entries, whose texts are compared as the
// server keeps them (ServerTrimmed, server_value.h); a member whose code the
// server gives is looked up before it is sent too, so that a namesake
// registered earlier is never taken for it. A lost save alike found (the
// newest member with its entries that was not there before), taken for
// this one (send_once.h), is answered as saved without its PIN, which only
// the answer that was lost or did not read carried (`unseenPin`), and
// nothing is sent. A member the
// server registered with an answer whose id or PIN does not read is refused
// with a text that says it was registered. Nothing when the operator chose
// not to save. Changes of an existing member are sent as they are (saving
// them twice changes nothing), and an answer that is no "Ok:" is their
// refusal, its text as it came.
std::optional<Answer<SavedMember>> SaveMemberOnce(PageLink& session, bool isNew, std::int32_t id,
                                                  const DBMEMBER& member, const AskOperator& ask);

// The operator's text for a new member whose save got no answer: that it
// may have been registered and that saving it again looks for it first,
// then `reason` (the transport's text, or what came instead of the answer).
std::string LostMemberSaveText(const DBMEMBER& member, const std::string& reason);

}  // namespace brinsolate
