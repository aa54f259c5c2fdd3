#include "link/server/send_once.h"

#include "link/server/page_request.h"
#include "link/server/pages/server_start.h"
#include "link/server/page_link.h"
#include "link/server/sent_request_texts.h"
#include "link/server/server_identity.h"

namespace brinsolate {
namespace {

using Act = RepeatStep::Act;
using Then = RepeatStep::Then;
using State = SentRequest::State;

// What `step` makes of `record`; one taken for the Save's answer is in the
// state the road gives what answers a Save.
void Apply(SentRequests& sent, SentRequest& record, const RepeatStep& step, std::int32_t foundId,
           const OnceRoad& road) {
    switch (step.then) {
        case Then::kUnchanged: break;
        case Then::kAnswered:
            sent.Settle(record, step.act == Act::kTakeFound ? road.AnswersSave() : State::kAnswered,
                        foundId ? foundId : record.id);
            break;
        case Then::kUnknownId: sent.Settle(record, State::kUnknownId); break;
        case Then::kForget: sent.Forget(record); break;
    }
}

}  // namespace

std::optional<OnceEnd> SendOnce(PageLink& session, SentRequest request, OnceRoad& road, const AskOperator& ask) {
    SentRequests& sent = session.Unanswered();
    const auto readClocks = [&session] { return ClocksNow(ServerMinutesNow(session), session.MonotonicSeconds()); };
    ClockReadings clocks = readClocks();
    request.server = ServerIdentity(session.ServerAddress());
    sent.DropOld(clocks);
    // What a look-up of `record` found; nothing found when a request alike of an id never known may have
    // reached the server after it went.
    const auto lookUp = [&](const SentRequest& record) {
        LookedUp found = road.LookUp(session, record);
        if (found.result == LookedUp::Result::kFound && !record.HasId() && sent.IdlessAlikeMayFollow(record))
            found.result = LookedUp::Result::kCannotTell;
        return found;
    };
    // What this request is looked for after, once a look-up read it.
    std::optional<RowsBefore> before;
    for (SentRequest* record : sent.Alike(request)) {
        const RequestNames names = road.NamesOf(*record);
        LookedUp found;
        RepeatStep step = DecideRepeat(*record, request, found, clocks, names);
        if (step.act == Act::kLookUp) {
            found = lookUp(*record);
            if (found.rows.read == RowsBefore::Read::kRead) before = found.rows;
            clocks = readClocks();
            step = DecideRepeat(*record, request, found, clocks, names);
        }
        if (step.act == Act::kAsk) step = DecideRepeat(*record, request, found, clocks, names, ask(step.question));
        // Taken for the answer, the record is told as it was: lost, or answered unread.
        std::optional<OnceEnd> taken;
        if (step.act == Act::kTakeFound)
            taken = OnceEnd{OnceEnd::How::kFound, {}, found, *record, SentWhen(*record, clocks.local), record->name};
        Apply(sent, *record, step, found.id, road);
        if (taken) return taken;
        if (step.act == Act::kKeep) return std::nullopt;
    }
    // What comes after the rows read before it is what it may have made.
    request.before = before ? *before : road.RowsBeforeSending(session, request);
    SentRequest& sending = sent.Sending(std::move(request), readClocks());
    const Answer<std::string> answer = OnceValuesOf(road.Send(session));
    if (answer.Ok()) {
        std::int32_t id = 0;
        const State state = road.StateOfOk(answer.value, id);
        sent.Settle(sending, state, id);
    } else if (answer.kind == AnswerKind::Lost) {
        const LookedUp found = lookUp(sending);
        if (found.result == LookedUp::Result::kFound) {
            sent.Settle(sending, road.AnswersSave(), found.id);
            return OnceEnd{OnceEnd::How::kFound, {}, found, std::nullopt, {}, sending.name};
        }
        sent.Settle(sending, State::kLost);
    } else {
        sent.Forget(sending);
        return OnceEnd{OnceEnd::How::kAnswered, answer, {}, std::nullopt, {}, {}};
    }
    return OnceEnd{OnceEnd::How::kAnswered, answer, {}, std::nullopt, {}, sending.name};
}

void ShownToOperator(PageLink& session, const std::string& record) {
    if (!record.empty()) session.Unanswered().Shown(record);
}

}  // namespace brinsolate
