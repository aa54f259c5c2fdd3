#include "link/server/send_once.h"

#include "link/server/page_request.h"
#include "link/server/pages/server_start.h"
#include "link/server/page_link.h"
#include "link/server/server_identity.h"
#include "platform/runtime/services.h"

namespace brinsolate {
namespace {

using Act = RepeatStep::Act;
using Then = RepeatStep::Then;
using State = SentRequest::State;

void Apply(SentRequests& sent, SentRequest& record, Then then, std::int32_t id) {
    switch (then) {
        case Then::kUnchanged: break;
        case Then::kAnswered: sent.Settle(record, State::kAnswered, id); break;
        case Then::kUnknownId: sent.Settle(record, State::kUnknownId); break;
        case Then::kForget: sent.Forget(record); break;
    }
}

}  // namespace

std::optional<OnceEnd> SendOnce(PageLink& session, SentRequest request, OnceRoad& road, const AskOperator& ask) {
    SentRequests& sent = session.Unanswered();
    RepeatClocks clocks{LocalSeconds(Services().Now()), ServerMinutesNow(session)};
    request.server = ServerIdentity(session.ServerAddress());
    sent.DropOld(clocks.localNow, clocks.serverNow);
    // What a look-up of `record` found; nothing found when a request alike of an id never known may have
    // reached the server after it went.
    const auto lookUp = [&](const SentRequest& record) {
        LookedUp found = road.LookUp(session, record);
        if (found.result == LookedUp::Result::kFound && sent.IdlessAlikeMayFollow(record))
            found.result = LookedUp::Result::kCannotTell;
        return found;
    };
    // What this request is looked for after, once a look-up read it.
    std::optional<RowsBefore> before;
    // An earlier one alike may have been done under an id never known.
    bool mayBeDone = false;
    for (SentRequest* record : sent.Alike(request)) {
        const RequestNames names = road.NamesOf(*record);
        LookedUp found;
        RepeatStep step = DecideRepeat(*record, request, found, clocks, names);
        if (step.act == Act::kLookUp) {
            found = lookUp(*record);
            before = found.rows;
            clocks.serverNow = ServerMinutesNow(session);
            step = DecideRepeat(*record, request, found, clocks, names);
        }
        if (step.act == Act::kAsk) step = DecideRepeat(*record, request, found, clocks, names, ask(step.question));
        // A record that does not read whole, gone past, may have been done too.
        mayBeDone = mayBeDone || step.then == Then::kUnknownId || record->state == State::kNotWhole;
        // Taken for the answer, the record is told as it was: lost, or answered unread.
        std::optional<OnceEnd> taken;
        if (step.act == Act::kTakeFound)
            taken =
                OnceEnd{OnceEnd::How::kFound, {}, found, *record, SentWhen(*record, clocks.serverNow, clocks.localNow)};
        Apply(sent, *record, step.then, found.id);
        if (taken) return taken;
        if (step.act == Act::kKeep) return std::nullopt;
    }
    // Without the server's time of the sending, the rows read before it are
    // all that can place what comes after it.
    request.serverMinutes = ServerMinutesNow(session);
    request.before = before ? *before
                            : road.RowsBeforeSending(
                                  session, request,
                                  mayBeDone || !request.serverMinutes || sent.UnknownIdAlike(request, clocks.localNow));
    SentRequest& sending = sent.Sending(std::move(request), clocks.localNow);
    const Answer<std::string> answer = OnceValuesOf(road.Send(session));
    if (answer.Ok()) {
        std::int32_t id = 0;
        const State state = road.StateOfOk(answer.value, id);
        sent.Settle(sending, state, id);
    } else if (answer.kind == AnswerKind::Lost) {
        const LookedUp found = lookUp(sending);
        if (found.result == LookedUp::Result::kFound) {
            sent.Settle(sending, State::kAnswered, found.id);
            return OnceEnd{OnceEnd::How::kFound, {}, found, std::nullopt, {}};
        }
        sent.Settle(sending, State::kLost);
    } else {
        sent.Forget(sending);
    }
    return OnceEnd{OnceEnd::How::kAnswered, answer, {}, std::nullopt, {}};
}

}  // namespace brinsolate
