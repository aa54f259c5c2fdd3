// The one road of every request that must not be done twice: bookings
// (book_once.h) and new members' saves (member_save_once.h). A request whose
// answer was lost may have been done, and may still reach the server; the
// pages give no reference a repeat could be refused by. So each request is
// remembered (sent_requests.h) from before it goes until its answer is
// read, and a while after, and before the same request goes again each
// record that may be it is decided on (DecideRepeat): looked up on the
// server, taken for its answer, or put to the operator. The states, what
// moves a request between them, and the repeat's table:
// src/link/server/README.md.
#pragma once

#include <optional>
#include <string>

#include "link/server/answer.h"
#include "link/server/ask_operator.h"
#include "link/server/repeat_decision.h"
#include "link/server/sent_requests.h"
#include "platform/http/http_answer.h"

namespace brinsolate {

class PageLink;

// What a kind of request does on the road.
class OnceRoad {
public:
    virtual ~OnceRoad() = default;

    // Posts the request.
    virtual HttpAnswer Send(PageLink& session) = 0;
    // Looks `sent` up on the server: among what came after its rows before.
    // Never kNotLookedUp.
    virtual LookedUp LookUp(PageLink& session, const SentRequest& sent) = 0;
    // What a request about to go must be looked for after, read now.
    virtual RowsBefore RowsBeforeSending(PageLink& session, const SentRequest& request) = 0;
    // The state of a request the server answered "Ok:" + `values`, and its id when it reads.
    virtual SentRequest::State StateOfOk(const std::string& values, std::int32_t& id) = 0;
    // The state of one done under a known id that answers the operator's
    // Save: kUnseen while he must still be shown it (ShownToOperator).
    virtual SentRequest::State AnswersSave() const = 0;

    // How the operator's questions name `request`.
    virtual RequestNames NamesOf(const SentRequest& request) const = 0;
};

// What came of the road.
struct OnceEnd {
    enum class How {
        kAnswered,  // `answer` as OnceValuesOf read it
        kFound,     // a look-up found it done: `found`
    };
    How how = How::kAnswered;
    Answer<std::string> answer;
    LookedUp found;
    // kFound for an earlier request alike whose answer was lost or did not
    // read, taken for this one: that one as it was kept until now, and when
    // it went (SentWhen). Nothing when it is this request's own, lost now
    // and found at once.
    std::optional<SentRequest> earlier;
    std::string earlierWhen;
    // The record that answers the Save (this request's, or the earlier one's):
    // ShownToOperator once the operator saw its success.
    std::string record;
};

// Sends `request` (its kind, entries and computer) once through `road`.
// Each record that may be it is decided on first (DecideRepeat): looked up,
// and `ask` asked when the decision asks; a found one may be the answer
// (nothing is sent), and nothing answers when the operator chose to send
// nothing. A request whose answer is lost now is looked up at once, and
// remembered when not found.
std::optional<OnceEnd> SendOnce(PageLink& session, SentRequest request, OnceRoad& road, const AskOperator& ask);

// The operator was shown the success of the request kept as `record`
// (OnceEnd::record): from now on a request alike is a new one.
void ShownToOperator(PageLink& session, const std::string& record);

}  // namespace brinsolate
