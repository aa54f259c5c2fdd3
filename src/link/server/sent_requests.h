// The requests that must not be done twice, each remembered from before it
// goes until its answer is read, and a while after: bookings (top-up,
// deduct, a voucher's first top-up) and new members' saves. Neither page
// gives a reference a repeat could be refused by, so before the same request
// goes again each record that may be it is decided on (repeat_decision.h):
// one whose answer was lost (none came, or none of the server's own) is
// looked up on the server, and what cannot be told is put to the operator
// (send_once.h). The records outlive the program (a restart, or a kill
// between a request and its answer) in the store the session gives them.
// The states, what moves a request between them, and the repeat's table:
// src/link/server/README.md.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "link/server/clock_readings.h"
#include "link/server/sent_request.h"

namespace brinsolate {

// Where the records are kept between runs.
class SentRequestStore {
public:
    virtual ~SentRequestStore() = default;
    // Every record stored; one whose first Write never ended (its request
    // never went) is removed. A record that does not read back whole comes
    // in the state kNotWhole, with what could be read.
    virtual std::vector<SentRequest> Load() = 0;
    // The record whole, named first when it has no name.
    virtual void Write(SentRequest& record) = 0;
    // Its state and id.
    virtual void WriteState(const SentRequest& record) = 0;
    virtual void Remove(const SentRequest& record) = 0;
};

// The booking ids done for this program, by where they were done.
struct AnsweredBookings {
    std::set<std::int32_t> here;  // on the request's server: no lost booking there is one of them
    // At other addresses, which may name the same server: a row of one of
    // these ids may be that booking or a lost one, when they name another.
    std::set<std::int32_t> elsewhere;
};

class SentRequests {
public:
    using State = SentRequest::State;

    // How long an answered request, or one of an unknown id, is kept when its
    // age is sure (ElapsedBetween: this run's monotonic clock, in the run
    // that sent it, or this computer's UTC clock and the server's together):
    // while a lost one alike sent about when it went may still meet its row.
    static constexpr std::int64_t kKeptSeconds = 600;
    // How long every other record is kept: a lost, unread or unseen one, one
    // that is not whole, and an answered one, or one of an unknown id, whose
    // age is not sure (an earlier run sent it without the server's time: one
    // clock alone ages it, and it may have been stepped). A repeat a week
    // later is no repeat.
    static constexpr std::int64_t kLostKeptSeconds = 7 * 86400;

    // The records of `store`; those whose program ended while they were
    // being sent are lost ones. None is dropped before DropOld knows the
    // server's clock: this computer's may have been set meanwhile.
    explicit SentRequests(std::unique_ptr<SentRequestStore> store);

    // Drops, at `now`, the records older than they are kept (kKeptSeconds,
    // kLostKeptSeconds); an answered one or one of an unknown id not while
    // a lost or unread one alike (to any address) sent before it, or not
    // surely more than kKeptSeconds after it, may still meet its row. A
    // record's age is the least its clocks tell (ElapsedBetween), so a
    // setting of this computer's clock or of the server's drops nothing
    // early; one that holds the server's time of its sending is kept while
    // the server's clock cannot be read.
    void DropOld(const ClockReadings& now);

    // The records that may be `request` (MayBe), the oldest first.
    std::vector<SentRequest*> Alike(const SentRequest& request);
    // TRUE when another request alike `record` (any request alike: a
    // booking or a new member) done, or that may be, under an id never known
    // (unread, or one that no longer reads whole) may have reached the server after
    // `record` went: sent after it, or not surely kMayStillArriveMinutes or
    // more before it (ElapsedBetween). A look-up of `record` cannot tell that
    // one's row or member from its own.
    bool IdlessAlikeMayFollow(const SentRequest& record) const;
    // The booking ids done for this program (HasId), on `request`'s server and elsewhere.
    AnsweredBookings AnsweredIds(const SentRequest& request) const;

    // Stores `request` (kSending) before it goes, sent at `now`, and keeps it.
    SentRequest& Sending(SentRequest request, const ClockReadings& now);
    // Its state from now on, with its id when it has one.
    void Settle(SentRequest& record, State state, std::int32_t id = 0);
    // The record named `name`, done, shown to the operator: an unseen one is
    // answered, an unread one of an unknown id.
    void Shown(const std::string& name);
    // Not done: nothing of it is kept.
    void Forget(SentRequest& record);

private:
    void Remove(std::list<SentRequest>::iterator at);

    std::unique_ptr<SentRequestStore> store_;
    std::list<SentRequest> records_;
};

}  // namespace brinsolate
