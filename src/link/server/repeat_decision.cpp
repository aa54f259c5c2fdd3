#include "link/server/repeat_decision.h"

#include "link/server/sent_request_texts.h"

namespace brinsolate {
namespace {

using Act = RepeatStep::Act;
using Then = RepeatStep::Then;
using State = SentRequest::State;
using Result = LookedUp::Result;

// A question, and what its answer does: Yes sends the repeat and leaves the
// record `thenYes`; No sends nothing and keeps the record as it is.
RepeatStep Ask(std::optional<bool> yes, std::string question, const RequestNames& names, Then thenYes) {
    if (!yes) return {Act::kAsk, Then::kUnchanged, question + "\r\n\r\n" + names.sendNow};
    return *yes ? RepeatStep{Act::kSend, thenYes, {}} : RepeatStep{Act::kKeep, Then::kUnchanged, {}};
}

}  // namespace

RepeatStep DecideRepeat(const SentRequest& record, const SentRequest& repeat, const LookedUp& found,
                        const ClockReadings& now, const RequestNames& names, std::optional<bool> yes) {
    // Kept for another address, it may have gone to this server under another name.
    const bool elsewhere = record.server != repeat.server;
    const std::string when =
        SentWhen(record, now.local) + (elsewhere && !record.server.empty() ? " to " + record.server : "");
    switch (record.state) {
        case State::kAnswered:
        case State::kUnknownId: return {Act::kSend, Then::kUnchanged, {}};
        case State::kNotWhole:
            // Yes tells about this request: when what of it reads is this request's, that one was sent again
            // while it could not be told (of an id never known), else it stays as it is.
            return Ask(yes,
                       names.unknown + " " + when + " got no answer and may have been " + names.done +
                           "; its record no longer reads whole: " + names.check,
                       names, record.SameEntries(repeat) ? Then::kUnknownId : Then::kUnchanged);
        case State::kSending:
        case State::kLost:
        case State::kUnread:
        case State::kUnseen: break;
    }
    // Unread and unseen ones are known done: the server said so, in an answer that did not read or that the
    // operator was never shown. An unseen one keeps its id whatever is sent now.
    const bool unread = record.state == State::kUnread;
    const bool unseen = record.state == State::kUnseen;
    const std::string lead = names.what + " " + when +
                             (unread   ? " was " + names.done + ", but its answer did not read"
                              : unseen ? " was " + names.done + ", but its answer was never shown"
                                       : " got no answer");
    const std::string mayBeDone = unread || unseen ? "" : " and may have been " + names.done;
    const Then sentAgain = unseen ? Then::kAnswered : Then::kUnknownId;
    if (elsewhere)
        return Ask(yes, lead + mayBeDone + (unread || unseen ? "" : " there") + "; " + names.check, names, sentAgain);
    // Every clock must tell how long ago it went: a clock set meanwhile only shows as their disagreement.
    const Elapsed since = ElapsedBetween(record.SentOn(), now);
    const std::string shows = found.found.empty() ? std::string() : "; " + found.found;
    switch (found.result) {
        case Result::kNotLookedUp: return {Act::kLookUp, Then::kUnchanged, {}};
        case Result::kFound: {
            const bool follows = since.sure && since.least >= 0 && since.most <= kRepeatFollowsMinutes * 60;
            if (follows) return {Act::kTakeFound, Then::kAnswered, {}};
            // Found, it is known done whatever the operator chose: No takes it for the repeat.
            RepeatStep step = Ask(yes, lead + shows + ": " + names.keepFound, names, Then::kAnswered);
            if (step.act == Act::kKeep) step = {Act::kTakeFound, Then::kAnswered, {}};
            return step;
        }
        case Result::kCannotTell: return Ask(yes, lead + mayBeDone + shows + "; " + names.check, names, sentAgain);
        case Result::kNotThere: break;
    }
    // Not there: done, it is one the look-up does not show.
    if (unread || unseen) return Ask(yes, lead + ", and " + names.notShown + ": " + names.check, names, sentAgain);
    const bool mayStillArrive = !since.sure || since.least < kMayStillArriveSeconds;
    if (!mayStillArrive) return {Act::kSend, Then::kForget, {}};
    return Ask(yes,
               lead + " and " + names.notYet + "; it may still reach the server until " + MayArriveUntil(record) +
                   ": No sends nothing, and saving it again looks again",
               names, Then::kUnknownId);
}

}  // namespace brinsolate
