/*
 * Keeps the records in a list and writes each change through the store: Sending stores a record
 * before its booking goes, Settle or Forget end it, and every Sending first drops settled records
 * too old to matter.
 */
#include "link/server/sent_bookings.h"

#include <algorithm>

namespace brinsolate {
namespace {

bool Alike(const SentBookingRecord& record, const std::string& server, const SentBooking& sent) {
    return record.server == server && record.booking.SameAs(sent);
}

}  // namespace

SentBookings::SentBookings(std::unique_ptr<SentBookingStore> store) : store_(std::move(store)) {
    for (SentBookingRecord& record : store_->Load()) {
        // A record still kSending when loaded never got its answer read, so it is stored again as
        // kLost.
        if (record.state == State::kSending) {
            record.state = State::kLost;
            store_->WriteState(record);
        }
        records_.push_back(std::move(record));
    }
}

SentBookingRecord* SentBookings::LostAlike(const std::string& server, const SentBooking& sent) {
    const auto lost = std::find_if(records_.begin(), records_.end(), [&](const SentBookingRecord& record) {
        return record.state == State::kLost && Alike(record, server, sent);
    });
    return lost == records_.end() ? nullptr : &*lost;
}

bool SentBookings::UnknownIdAlike(const std::string& server, const SentBooking& sent, std::int64_t now) const {
    return std::any_of(records_.begin(), records_.end(), [&](const SentBookingRecord& record) {
        // Only unknown-id records sent within kKeptSeconds count: with now at 10000, those sent at
        // 9400 or later.
        return record.state == State::kUnknownId && record.sentAt >= now - kKeptSeconds && Alike(record, server, sent);
    });
}

std::set<std::int32_t> SentBookings::AnsweredIds(const std::string& server) const {
    std::set<std::int32_t> ids;
    for (const SentBookingRecord& record : records_)
        if (record.state == State::kAnswered && record.server == server) ids.insert(record.id);
    return ids;
}

SentBookingRecord& SentBookings::Sending(SentBookingRecord record, std::int64_t now) {
    DropOld(now);
    record.state = State::kSending;
    record.sentAt = now;
    SentBookingRecord& kept = records_.emplace_back(std::move(record));
    store_->Write(kept);
    return kept;
}

void SentBookings::Settle(SentBookingRecord& record, State state, std::int32_t id) {
    record.state = state;
    record.id = id;
    store_->WriteState(record);
}

void SentBookings::Forget(SentBookingRecord& record) {
    const auto at =
        std::find_if(records_.begin(), records_.end(), [&](const SentBookingRecord& kept) { return &kept == &record; });
    if (at != records_.end()) Remove(at);
}

void SentBookings::DropOld(std::int64_t now) {
    for (auto at = records_.begin(); at != records_.end();) {
        const SentBookingRecord& record = *at;
        const bool settled = record.state == State::kAnswered || record.state == State::kUnknownId;
        // A lost record alike sent no later than kKeptSeconds after this one keeps it: one sent at
        // 1000 stays while a lost one alike sent at 1600 or earlier remains.
        const bool metByLost = std::any_of(records_.begin(), records_.end(), [&](const SentBookingRecord& lost) {
            return lost.state == State::kLost && lost.sentAt <= record.sentAt + kKeptSeconds &&
                   Alike(lost, record.server, record.booking);
        });
        // The iterator moves on before the erase, which invalidates only the erased one.
        if (settled && record.sentAt < now - kKeptSeconds && !metByLost) Remove(at++);
        else ++at;
    }
}

void SentBookings::Remove(std::list<SentBookingRecord>::iterator at) {
    store_->Remove(*at);
    records_.erase(at);
}

}  // namespace brinsolate
