#include "link/server/send_once.h"

#include "link/server/page_request.h"
#include "link/server/pages/server_start.h"
#include "link/server/page_link.h"
#include "link/server/server_identity.h"
#include "platform/runtime/services.h"

namespace brinsolate {
namespace {

using State = SentRequest::State;

// The operator's question about `lost`, which may be the request about to go.
std::string Question(Repeat repeat, const SentRequest& lost, const LookedUp& found, const OnceRoad::Names& names,
                     const std::string& when) {
    std::string text;
    switch (repeat) {
        case Repeat::kAskFoundBefore: text = names.what + " " + when + " got no answer; " + found.found; break;
        case Repeat::kAskMayStillArrive:
            text = names.what + " " + when + " got no answer and " + names.notYet +
                   "; it may still reach the server until " + MayArriveUntil(lost) +
                   ": No sends nothing, and saving it again looks again";
            break;
        case Repeat::kAskNotWhole:
            text = names.unknown + " " + when + " got no answer and may have been " + names.done +
                   "; its record no longer reads whole: " + names.check;
            break;
        case Repeat::kAskCannotTell:
        case Repeat::kTakeFound:
        case Repeat::kSend:
            text = names.what + " " + when + " got no answer and may have been " + names.done + "; " + names.check;
            break;
    }
    return text + "\r\n\r\n" + names.sendNow;
}

}  // namespace

std::optional<OnceEnd> SendOnce(PageLink& session, SentRequest request, OnceRoad& road, const AskOperator& ask) {
    SentRequests& sent = session.Unanswered();
    const std::int64_t now = LocalSeconds(Services().Now());
    request.server = ServerIdentity(session.ServerAddress());
    sent.DropOld(now, ServerMinutesNow(session));
    // What this request is looked for after, once a look-up read it.
    std::optional<RowsBefore> before;
    // An earlier one alike may have been done under an id never known.
    bool mayBeDone = false;
    while (SentRequest* lost = sent.LostAlike(request)) {
        const LookedUp found = lost->whole ? road.LookUp(session, *lost) : LookedUp{};
        const std::optional<long long> serverNow = ServerMinutesNow(session);
        const Repeat repeat = DecideRepeat(*lost, found.result, serverNow);
        const std::string when = SentWhen(*lost, serverNow, now);
        if (lost->whole) before = found.rows;
        if (repeat == Repeat::kTakeFound) {
            sent.Settle(*lost, State::kAnswered, found.id);
            return OnceEnd{OnceEnd::How::kFound, {}, *lost, when};
        }
        const bool send = repeat == Repeat::kSend || ask(Question(repeat, *lost, found, road.NamesOf(*lost), when));
        // Found, it is known done whatever the operator chose.
        if (found.result == LookedUp::Result::kFound) {
            sent.Settle(*lost, State::kAnswered, found.id);
        } else if (send && repeat == Repeat::kSend) {
            sent.Forget(*lost);
        } else if (send) {
            // A record that does not read whole tells nothing, and is no more.
            if (lost->whole) sent.Settle(*lost, State::kUnknownId);
            else sent.Forget(*lost);
            mayBeDone = true;
        }
        if (!send) return std::nullopt;
    }
    // Without the server's time of the sending, the rows read before it are
    // all that can place what comes after it.
    request.serverMinutes = ServerMinutesNow(session);
    request.before =
        before ? *before
               : road.RowsBeforeSending(session, request,
                                        mayBeDone || !request.serverMinutes || sent.UnknownIdAlike(request, now));
    SentRequest& sending = sent.Sending(std::move(request), now);
    const Answer<std::string> answer = OnceValuesOf(road.Send(session));
    if (answer.Ok()) {
        std::int32_t id = 0;
        const State state = road.StateOfOk(answer.value, id);
        sent.Settle(sending, state, id);
    } else if (answer.kind == AnswerKind::Lost) {
        const LookedUp found = road.LookUp(session, sending);
        if (found.result == LookedUp::Result::kFound) {
            sent.Settle(sending, State::kAnswered, found.id);
            return OnceEnd{OnceEnd::How::kFound, {}, std::nullopt, {}};
        }
        sent.Settle(sending, State::kLost);
    } else {
        sent.Forget(sending);
    }
    return OnceEnd{OnceEnd::How::kAnswered, answer, std::nullopt, {}};
}

}  // namespace brinsolate
