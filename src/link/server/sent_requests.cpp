#include "link/server/sent_requests.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "link/server/server_value.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/services.h"

namespace brinsolate {
namespace {

constexpr double kBookingAmountUnit = 0.0001;  // the server keeps ten-thousandths
constexpr long long kMinutesADay = 1440;
constexpr std::int64_t kMayStillArriveSeconds = kMayStillArriveMinutes * 60;

bool IsKept(SentRequest::State state) {
    return state == SentRequest::State::kAnswered || state == SentRequest::State::kUnknownId;
}

// "HH:MM" of minutes since 1970.
std::string ClockText(long long minutes) {
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld", minutes % kMinutesADay / 60, minutes % 60);
    return clock;
}

// The minutes of the sending on the clock the operator is shown: the
// server's when its time of the sending is known, else this computer's.
long long SentMinutes(const SentRequest& request) {
    return request.serverMinutes ? *request.serverMinutes : request.sentAt / 60;
}

}  // namespace

Elapsed ElapsedBetween(const ClockReadings& from, const ClockReadings& to) {
    if (from.monotonic && to.monotonic) {
        const std::int64_t seconds = *to.monotonic - *from.monotonic;
        return {seconds, seconds, true};
    }
    const std::int64_t local = to.local - from.local;
    if (!from.serverMinutes || !to.serverMinutes) return {local, local, false};
    const std::int64_t server = (*to.serverMinutes - *from.serverMinutes) * 60;
    return {std::min(local, server), std::max(local, server), true};
}

bool SameBookingAmount(double one, double other) { return std::fabs(one - other) < kBookingAmountUnit / 2; }

bool SentBooking::SameAs(const SentBooking& other) const {
    return memberId == other.memberId && SameBookingAmount(amount, other.amount) &&
           ServerTrimmed(remark) == ServerTrimmed(other.remark) &&
           ServerTrimmed(computer) == ServerTrimmed(other.computer);
}

bool SameMemberEntries(const DBMEMBER& sent, const DBMEMBER& other) {
    const bool codeLeftToServer = ServerTrimmed(sent.CKODE).empty();
    if (!codeLeftToServer && ServerTrimmed(sent.CKODE) != ServerTrimmed(other.CKODE)) return false;
    const std::pair<const std::string&, const std::string&> texts[] = {
        {sent.CNAMA, other.CNAMA},   {sent.CALAMAT, other.CALAMAT}, {sent.CTELEPON, other.CTELEPON},
        {sent.CNOKTP, other.CNOKTP}, {sent.CEMAIL, other.CEMAIL},   {sent.CCATATAN, other.CCATATAN}};
    for (const auto& [one, two] : texts)
        if (ServerTrimmed(one) != ServerTrimmed(two)) return false;
    return sent.DTGLLAHIR == other.DTGLLAHIR && sent.DNONAKTIF == other.DNONAKTIF &&
           (sent.WJENISKEL == 1) == (other.WJENISKEL == 1);
}

bool SentRequest::SameEntries(const SentRequest& request) const {
    if (kind != request.kind) return false;
    return IsBooking() ? booking.SameAs(request.booking) : SameMemberEntries(member, request.member);
}

bool SentRequest::MayBe(const SentRequest& request) const {
    if (state != State::kNotWhole) return SameEntries(request);
    if (kind == SentKind::kUnknown) return true;
    if (IsBooking() != request.IsBooking()) return false;
    return !IsBooking() || booking.memberId == 0 || booking.memberId == request.booking.memberId;
}

SentRequests::SentRequests(std::unique_ptr<SentRequestStore> store) : store_(std::move(store)) {
    for (SentRequest& record : store_->Load()) {
        if (record.state == State::kSending) {
            record.state = State::kLost;
            store_->WriteState(record);
        }
        records_.push_back(std::move(record));
    }
}

std::vector<SentRequest*> SentRequests::Alike(const SentRequest& request) {
    std::vector<SentRequest*> alike;
    for (SentRequest& record : records_)
        if (record.MayBe(request)) alike.push_back(&record);
    return alike;
}

bool SentRequests::IdlessAlikeMayFollow(const SentRequest& record) const {
    return std::any_of(records_.begin(), records_.end(), [&](const SentRequest& other) {
        if (&other == &record || (other.state != State::kUnknownId && other.state != State::kNotWhole) ||
            !other.MayBe(record))
            return false;
        const Elapsed between = ElapsedBetween(other.SentOn(), record.SentOn());
        return !between.sure || between.least < kMayStillArriveSeconds;
    });
}

AnsweredBookings SentRequests::AnsweredIds(const SentRequest& request) const {
    AnsweredBookings ids;
    for (const SentRequest& record : records_)
        if (record.state == State::kAnswered && record.IsBooking())
            (record.server == request.server ? ids.here : ids.elsewhere).insert(record.id);
    return ids;
}

SentRequest& SentRequests::Sending(SentRequest request, const ClockReadings& now) {
    request.state = State::kSending;
    request.sentAt = now.local;
    request.serverMinutes = now.serverMinutes;
    request.sentMonotonic = now.monotonic;
    SentRequest& kept = records_.emplace_back(std::move(request));
    store_->Write(kept);
    return kept;
}

void SentRequests::Settle(SentRequest& record, State state, std::int32_t id) {
    record.state = state;
    record.id = id;
    store_->WriteState(record);
}

void SentRequests::Forget(SentRequest& record) {
    const auto at =
        std::find_if(records_.begin(), records_.end(), [&](const SentRequest& kept) { return &kept == &record; });
    if (at != records_.end()) Remove(at);
}

void SentRequests::DropOld(const ClockReadings& now) {
    for (auto at = records_.begin(); at != records_.end();) {
        const SentRequest& record = *at;
        // Its age is on the server's clock too, which cannot be read now: keeping it costs a question at most.
        if (record.serverMinutes && !now.serverMinutes) {
            ++at;
            continue;
        }
        const bool kept = IsKept(record.state);
        const bool metByLost = kept && std::any_of(records_.begin(), records_.end(), [&](const SentRequest& lost) {
                                   const Elapsed after = ElapsedBetween(record.SentOn(), lost.SentOn());
                                   return (lost.state == State::kLost || lost.state == State::kUnread) &&
                                          (!after.sure || after.least <= kKeptSeconds) && lost.MayBe(record);
                               });
        // Without the server's time of its sending, its age is on this computer's clock alone, which a step may
        // have moved: it is kept as long as a lost one.
        const Elapsed age = ElapsedBetween(record.SentOn(), now);
        if ((kept && age.sure && age.least > kKeptSeconds && !metByLost) || age.least > kLostKeptSeconds) Remove(at++);
        else ++at;
    }
}

void SentRequests::Remove(std::list<SentRequest>::iterator at) {
    store_->Remove(*at);
    records_.erase(at);
}

namespace {

using Act = RepeatStep::Act;
using Then = RepeatStep::Then;
using State = SentRequest::State;

// A question, and what its answer does: Yes sends the repeat and leaves the
// record `thenYes`; No sends nothing and keeps the record as it is.
RepeatStep Ask(std::optional<bool> yes, std::string question, const RequestNames& names, Then thenYes) {
    if (!yes) return {Act::kAsk, Then::kUnchanged, question + "\r\n\r\n" + names.sendNow};
    return *yes ? RepeatStep{Act::kSend, thenYes, {}} : RepeatStep{Act::kKeep, Then::kUnchanged, {}};
}

}  // namespace

RepeatStep DecideRepeat(const SentRequest& record, const SentRequest& repeat, const LookedUp& found,
                        const ClockReadings& now, const RequestNames& names, std::optional<bool> yes) {
    using Result = LookedUp::Result;
    // Kept for another address, it may have gone to this server under another name.
    const bool elsewhere = record.server != repeat.server;
    const std::string when = SentWhen(record, now.serverMinutes, now.local) +
                             (elsewhere && !record.server.empty() ? " to " + record.server : "");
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
        case State::kUnread: break;
    }
    // An unread one is known done: the server said so, in an answer that did not read.
    const bool unread = record.state == State::kUnread;
    const std::string lead =
        names.what + " " + when + (unread ? " was " + names.done + ", but its answer did not read" : " got no answer");
    const std::string mayBeDone = unread ? "" : " and may have been " + names.done;
    if (elsewhere)
        return Ask(yes, lead + mayBeDone + (unread ? "" : " there") + "; " + names.check, names, Then::kUnknownId);
    // Every clock must tell how long ago it went: a clock set meanwhile only shows as their disagreement.
    const Elapsed since = ElapsedBetween(record.SentOn(), now);
    switch (found.result) {
        case Result::kNotLookedUp: return {Act::kLookUp, Then::kUnchanged, {}};
        case Result::kFound: {
            const bool follows = since.sure && since.least >= 0 && since.most <= kRepeatFollowsMinutes * 60;
            if (follows) return {Act::kTakeFound, Then::kAnswered, {}};
            // Found, it is known done whatever the operator chose: No takes it for the repeat.
            RepeatStep step = Ask(yes, lead + "; " + found.found + ": " + names.keepFound, names, Then::kAnswered);
            if (step.act == Act::kKeep) step = {Act::kTakeFound, Then::kAnswered, {}};
            return step;
        }
        case Result::kCannotTell: return Ask(yes, lead + mayBeDone + "; " + names.check, names, Then::kUnknownId);
        case Result::kNotThere: break;
    }
    // Not there: done, it is one the look-up does not show.
    if (unread) return Ask(yes, lead + ", and " + names.notShown + ": " + names.check, names, Then::kUnknownId);
    const bool mayStillArrive = !since.sure || since.least < kMayStillArriveSeconds;
    if (!mayStillArrive) return {Act::kSend, Then::kForget, {}};
    return Ask(yes,
               lead + " and " + names.notYet + "; it may still reach the server until " + MayArriveUntil(record) +
                   ": No sends nothing, and saving it again looks again",
               names, Then::kUnknownId);
}

std::int64_t LocalSeconds(const LocalTime& time) {
    const std::int64_t days = time.date.IsEmpty() ? 0 : time.date.DaysSince(Date::FromYMD(1970, 1, 1));
    return days * 86400 + time.hour * 3600 + time.minute * 60 + time.second;
}

std::string SentWhen(const SentRequest& request, std::optional<long long> serverMinutesNow, std::int64_t now) {
    const long long sent = SentMinutes(request);
    const long long today = (request.serverMinutes && serverMinutesNow ? *serverMinutesNow : now / 60) / kMinutesADay;
    if (sent / kMinutesADay == today) return "at " + ClockText(sent);
    return "on " + DateToText(Date::FromYMD(1970, 1, 1).AddDays(sent / kMinutesADay)) + " at " + ClockText(sent);
}

std::string MayArriveUntil(const SentRequest& request) {
    return ClockText(SentMinutes(request) + kMayStillArriveMinutes);
}

}  // namespace brinsolate
