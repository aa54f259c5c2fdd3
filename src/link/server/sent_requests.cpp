/*
 * Keeps the sent requests in a list that mirrors a SentRequestStore, writing every change to the
 * store at once. A request is stored by Sending before it goes, moved on by Settle or Shown, and
 * dropped by Forget or DropOld. Alike, IdlessAlikeMayFollow and AnsweredIds only read the list, to
 * decide on a repeat. A std::list keeps the pointers and references handed out valid while other
 * records are added or removed.
 */
#include "link/server/sent_requests.h"

#include <algorithm>

namespace brinsolate {
namespace {

// Done, or it may be, under an id known or never known: kept only while a lost one alike may meet its row.
bool IsDone(SentRequest::State state) {
    return state == SentRequest::State::kAnswered || state == SentRequest::State::kUnknownId;
}

}  // namespace

SentRequests::SentRequests(std::unique_ptr<SentRequestStore> store) : store_(std::move(store)) {
    for (SentRequest& record : store_->Load()) {
        // A record still sending at load belongs to a run that ended before its answer, so the
        // request may have gone. It becomes lost, and is written so at once.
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
        const bool idless =
            other.state == State::kUnknownId || other.state == State::kUnread || other.state == State::kNotWhole;
        if (&other == &record || !idless || !other.MayBe(record)) return false;
        const Elapsed between = ElapsedBetween(other.SentOn(), record.SentOn());
        // Counts when the other one went less than kMayStillArriveSeconds before `record`, for
        // example 300 s against 360, or when the gap is not sure: its row may then have come after
        // `record` went.
        return !between.sure || between.least < kMayStillArriveSeconds;
    });
}

AnsweredBookings SentRequests::AnsweredIds(const SentRequest& request) const {
    AnsweredBookings ids;
    for (const SentRequest& record : records_)
        if (record.HasId() && record.IsBooking())
            (record.server == request.server ? ids.here : ids.elsewhere).insert(record.id);
    return ids;
}

SentRequest& SentRequests::Sending(SentRequest request, const ClockReadings& now) {
    request.state = State::kSending;
    request.sentAt = now.local;
    request.sentUtc = now.utc;
    request.serverMinutes = now.serverMinutes;
    request.sentMonotonic = now.monotonic;
    // The request is kept in the list before Write, so the name the store gives is set on the kept
    // record. It is stored before the request goes, so a run that ends mid-send still finds it.
    SentRequest& kept = records_.emplace_back(std::move(request));
    store_->Write(kept);
    return kept;
}

void SentRequests::Settle(SentRequest& record, State state, std::int32_t id) {
    record.state = state;
    record.id = id;
    store_->WriteState(record);
}

void SentRequests::Shown(const std::string& name) {
    for (SentRequest& record : records_) {
        if (record.name != name) continue;
        if (record.state == State::kUnseen) Settle(record, State::kAnswered, record.id);
        else if (record.state == State::kUnread) Settle(record, State::kUnknownId);
    }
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
        const bool done = IsDone(record.state);
        const bool metByLost = done && std::any_of(records_.begin(), records_.end(), [&](const SentRequest& lost) {
                                   const Elapsed after = ElapsedBetween(record.SentOn(), lost.SentOn());
                                   return (lost.state == State::kLost || lost.state == State::kUnread) &&
                                          (!after.sure || after.least <= kKeptSeconds) && lost.MayBe(record);
                               });
        // Aged by one clock alone, which a step may have moved, it is kept as long as a lost one.
        const Elapsed age = ElapsedBetween(record.SentOn(), now);
        // `at++` moves past the record before the erase invalidates it. A done record whose sure
        // age is 700 s, with no lost one alike, goes. Any record whose least age passes a week
        // goes.
        if ((done && age.sure && age.least > kKeptSeconds && !metByLost) || age.least > kLostKeptSeconds) Remove(at++);
        else ++at;
    }
}

void SentRequests::Remove(std::list<SentRequest>::iterator at) {
    store_->Remove(*at);
    records_.erase(at);
}

}  // namespace brinsolate
