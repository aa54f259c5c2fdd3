// The bookings this program sent, each remembered from before it goes until
// its answer is read, and a while after. A booking whose answer was lost is
// looked for in the member's history before the same booking goes again,
// and a history row is taken for one booking only: the ids answered, and
// the rows alike that were there before a booking was sent, are never taken
// for it. The records outlive the program (a restart, or a kill between a
// booking and its answer) in the store the session gives them.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "link/server/lost_booking_search.h"

namespace brinsolate {

struct SentBookingRecord {
    enum class State {
        kSending,    // stored before it goes; a program ended here left it lost
        kLost,       // its answer never came, and the history has not told yet
        kAnswered,   // its booking's id is known: answered, or found in the history
        kUnknownId,  // booked, or it may be, under an id never known: the operator
                     // sent it again, or the answer's id did not read
    };

    std::string name;  // the store's name for it; given by the first Write
    std::string server;
    SentBooking booking;
    std::uint32_t paymentTypeId = 0;  // for a receipt of it printed later
    std::string paymentTypeName;
    std::int64_t sentAt = 0;  // seconds since 1970 (UTC)
    std::string sentClock;    // "HH:MM" on this computer's clock, for the operator
    // The ids of the member's bookings alike that were there before it was
    // sent; nothing when they could not be read while one may have been.
    std::optional<std::set<std::int32_t>> before;
    State state = State::kSending;
    std::int32_t id = 0;  // kAnswered: its booking's id
};

// Where the records are kept between runs.
class SentBookingStore {
public:
    virtual ~SentBookingStore() = default;
    // Every record stored whole; one whose state was never stored (its
    // booking never went) is removed.
    virtual std::vector<SentBookingRecord> Load() = 0;
    // The record whole, named first when it has no name; its state last.
    virtual void Write(SentBookingRecord& record) = 0;
    virtual void WriteState(const SentBookingRecord& record) = 0;
    virtual void Remove(const SentBookingRecord& record) = 0;
};

class SentBookings {
public:
    using State = SentBookingRecord::State;

    // How long an answered booking, or one of an unknown id, is kept: longer
    // than any search for a booking sent after it reaches back.
    static constexpr std::int64_t kKeptSeconds = 600;

    // The records of `store`; those whose program ended while they were
    // being sent are lost ones.
    explicit SentBookings(std::unique_ptr<SentBookingStore> store);

    // The lost booking alike `sent` on `server` (there is one at most: a
    // booking goes only once the one before it is settled).
    SentBookingRecord* LostAlike(const std::string& server, const SentBooking& sent);
    // TRUE when a booking alike of an unknown id, sent since `now` -
    // kKeptSeconds, may lie among the rows a booking sent now is looked for in.
    bool UnknownIdAlike(const std::string& server, const SentBooking& sent, std::int64_t now) const;
    // The booking ids known on `server`: no lost booking is one of them.
    std::set<std::int32_t> AnsweredIds(const std::string& server) const;

    // Stores `record` (kSending) before its booking goes and keeps it.
    SentBookingRecord& Sending(SentBookingRecord record, std::int64_t now);
    // Its state from now on (kLost, kAnswered with its id, kUnknownId).
    void Settle(SentBookingRecord& record, State state, std::int32_t id = 0);
    // Not booked: nothing of it is kept.
    void Forget(SentBookingRecord& record);

    const std::list<SentBookingRecord>& Records() const { return records_; }

private:
    // Drops answered and unknown-id records older than kKeptSeconds, unless a
    // lost booking alike sent before them (or not long after) may still meet their row.
    void DropOld(std::int64_t now);
    void Remove(std::list<SentBookingRecord>::iterator at);

    std::unique_ptr<SentBookingStore> store_;
    std::list<SentBookingRecord> records_;
};

}  // namespace brinsolate
