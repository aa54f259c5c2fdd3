// The requests that must not be done twice, each remembered from before it
// goes until its answer is read, and a while after: bookings (top-up,
// deduct, a voucher's first top-up) and new members' saves. Neither page
// gives a reference a repeat could be refused by, so before the same request
// goes again each record that may be it is decided on (DecideRepeat): one
// whose answer was lost (none came, or none of the server's own) is looked
// up on the server, and what cannot be told is put to the operator
// (send_once.h). The records outlive the program (a restart, or a kill
// between a request and its answer) in the store the session gives them.
// The states, what moves a request between them, and the repeat's table:
// src/link/server/README.md.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "link/records/member_record.h"

namespace brinsolate {

struct LocalTime;

// A moment on the clocks a request's age is told by.
struct ClockReadings {
    std::int64_t local = 0;                    // this computer's clock (LocalSeconds)
    std::optional<long long> serverMinutes{};  // the server's, as last read and carried (ClockMinutes), when they read
    std::optional<std::int64_t> monotonic{};   // this run's monotonic clock (PageLink::MonotonicSeconds)
};

// The seconds from one moment to another as the clocks that read both tell
// them. This run's monotonic clock, when it read both, tells them alone: no
// setting of a clock moves it. Else this computer's clock and the server's
// (in whole minutes, when it read both) each tell theirs, and either may have
// been set back or on meanwhile: the least and the most of what they tell.
struct Elapsed {
    std::int64_t least = 0;
    std::int64_t most = 0;
    // Told by the monotonic clock, or by the server's and this computer's
    // together: a clock set meanwhile shows as their disagreement.
    bool sure = false;
};
Elapsed ElapsedBetween(const ClockReadings& from, const ClockReadings& to);

enum class SentKind {
    kTopUp,
    kDeduct,
    kNewMember,
    kUnknown,  // a record that does not read whole, its kind among what did not read
};

// A top-up or deduct as it was sent.
struct SentBooking {
    std::int32_t memberId = 0;
    double amount = 0;
    std::string remark;               // as the server keeps it (ServerTrimmed)
    std::string computer;             // the session's computer name, which the server records with the booking
    std::uint32_t paymentTypeId = 0;  // for a receipt of it printed later
    std::string paymentTypeName;

    // The same booking: member, amount, and remark and computer as the server keeps them.
    bool SameAs(const SentBooking& other) const;
};

// The same amount as the server keeps it: in ten-thousandths.
bool SameBookingAmount(double one, double other);

// The same new member: its entries as the server keeps them (a code left
// to the server is not compared).
bool SameMemberEntries(const DBMEMBER& sent, const DBMEMBER& other);

// What was read before a request went: the look-up takes only what came
// after it as the request's own.
struct RowsBefore {
    enum class Read {
        kNotAsked,    // nothing was read (a record an earlier version kept)
        kRead,        // `newest` read
        kUnreadable,  // could not be read
    };
    Read read = Read::kNotAsked;
    // A booking: the id of the member's last history row (0: none); a new
    // member: the newest member with its entries (0: none).
    std::int32_t newest = 0;
};

struct SentRequest {
    enum class State {
        kSending,    // stored before it goes; a program ended here left it lost
        kLost,       // no answer of the server's own came: it may have been done, and may still reach the server
        kUnread,     // the server said "Ok:", but a new member's id or PIN did not read
        kAnswered,   // done under a known id: answered, or found
        kUnknownId,  // done, or it may be, under an id never known: a booking whose id did not
                     // read, or one the operator sent again while this one could not be told
        kNotWhole,   // its stored record did not read back whole: what of it read is kept, and it
                     // may be any request of what did not read (MayBe)
    };

    std::string name;  // the store's name for it; given by the first Write
    SentKind kind = SentKind::kTopUp;
    std::string server;   // ServerIdentity
    SentBooking booking;  // a top-up or deduct
    DBMEMBER member;      // a new member: its entries as the server keeps them
    // When it went: this computer's clock (LocalSeconds), the server's (ClockMinutes; none when
    // it gave no minutes or could not be read) and this run's monotonic clock (none for a record
    // an earlier run kept).
    std::int64_t sentAt = 0;
    std::optional<long long> serverMinutes;
    std::optional<std::int64_t> sentMonotonic;
    RowsBefore before;
    State state = State::kSending;
    std::int32_t id = 0;  // kAnswered: the booking's or member's id

    bool IsBooking() const { return kind != SentKind::kNewMember; }
    ClockReadings SentOn() const { return {sentAt, serverMinutes, sentMonotonic}; }
    // The same request, on any server: one kept for another address may have
    // gone to the same server under another name. A record that is not whole
    // may be any request of its kind (for a booking: of its member), and
    // what of it did not read may be anything: an unread kind any request,
    // an unread member any member's.
    bool MayBe(const SentRequest& request) const;
    // The same kind and entries as `request` (as far as they read).
    bool SameEntries(const SentRequest& request) const;
};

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

// The booking ids answered to this program, by where they were answered.
struct AnsweredBookings {
    std::set<std::int32_t> here;  // on the request's server: no lost booking there is one of them
    // At other addresses, which may name the same server: a row of one of
    // these ids may be that booking or a lost one, when they name another.
    std::set<std::int32_t> elsewhere;
};

class SentRequests {
public:
    using State = SentRequest::State;

    // How long an answered request, or one of an unknown id, is kept: while a
    // lost one alike sent about when it went may still meet its row.
    static constexpr std::int64_t kKeptSeconds = 600;
    // How long a lost or unread one is kept (and one that is not whole): the
    // repeat a week later is no repeat. An answered one, or one of an unknown
    // id, sent without the server's time is kept as long: this computer's
    // clock, which ages it, may have been stepped.
    static constexpr std::int64_t kLostKeptSeconds = 7 * 86400;

    // The records of `store`; those whose program ended while they were
    // being sent are lost ones. None is dropped before DropOld knows the
    // server's clock: this computer's may have been set meanwhile.
    explicit SentRequests(std::unique_ptr<SentRequestStore> store);

    // Drops answered and unknown-id records sent with the server's time older
    // than kKeptSeconds, unless a lost or unread one alike (to any address)
    // sent before them, or not surely more than that after them, may still
    // meet their row, and the others older than kLostKeptSeconds, at `now`.
    // A record's age is the least its clocks tell (ElapsedBetween), so a
    // setting of this computer's clock or of the server's drops nothing
    // early; one that holds the server's time of its sending is kept while
    // the server's clock cannot be read.
    void DropOld(const ClockReadings& now);

    // The records that may be `request` (MayBe), the oldest first.
    std::vector<SentRequest*> Alike(const SentRequest& request);
    // TRUE when another request alike `record` (any request alike: a
    // booking or a new member) done, or that may be, under an id never known
    // (or one that no longer reads whole) may have reached the server after
    // `record` went: sent after it, or not surely kMayStillArriveMinutes or
    // more before it (ElapsedBetween). A look-up of `record` cannot tell that
    // one's row or member from its own.
    bool IdlessAlikeMayFollow(const SentRequest& record) const;
    // The booking ids answered to this program, on `request`'s server and elsewhere.
    AnsweredBookings AnsweredIds(const SentRequest& request) const;

    // Stores `request` (kSending) before it goes, sent at `now`, and keeps it.
    SentRequest& Sending(SentRequest request, const ClockReadings& now);
    // Its state from now on, with its id when it has one.
    void Settle(SentRequest& record, State state, std::int32_t id = 0);
    // Not done: nothing of it is kept.
    void Forget(SentRequest& record);

private:
    void Remove(std::list<SentRequest>::iterator at);

    std::unique_ptr<SentRequestStore> store_;
    std::list<SentRequest> records_;
};

// What came of looking a request up on the server.
struct LookedUp {
    enum class Result { kNotLookedUp, kFound, kNotThere, kCannotTell };
    Result result = Result::kNotLookedUp;
    std::int32_t id = 0;  // kFound: its booking's or member's id
    // kFound: how the operator knows it again ("the member's history shows it
    // booked on 02/04/2024 at 10:42").
    std::string found;
    // kFound: the values of the "Ok:" answer the server would have given for it.
    std::string okValues;
    // kFound, a new member: it has a PIN, which only its save's answer carried.
    bool pinUnseen = false;
    RowsBefore rows;  // what was read now: a request sent next is looked for after it
};

// How the operator's questions name a request.
struct RequestNames {
    std::string what;      // "The top-up of 4.000,00 (remark "cash") for this member sent"
    std::string unknown;   // what a record that does not read whole is: "A booking for this member sent"
    std::string done;      // "booked"
    std::string notYet;    // "is not in the member's history yet"
    std::string notShown;  // one known done that the look-up does not find: "the member's history does not show it"
    std::string check;     // "check the member's history before booking it again"
    std::string sendNow;   // "Book this top-up now ?"
    // What No does when one was found: "No keeps that booking as this one and books nothing now".
    std::string keepFound;
};

// A step of a repeat's decision about a record that may be the same request.
struct RepeatStep {
    enum class Act {
        kLookUp,     // look the record up on the server, and decide again with what was found
        kAsk,        // put `question` to the operator, and decide again with the answer
        kTakeFound,  // what was found is the repeat's answer: nothing is sent
        kKeep,       // nothing is sent now
        kSend,       // the record does not hold the repeat back
    };
    // What becomes of the record.
    enum class Then {
        kUnchanged,
        kAnswered,   // done under the id found
        kUnknownId,  // it may have been done, under an id never known
        kForget,
    };
    Act act = Act::kSend;
    Then then = Then::kUnchanged;
    std::string question;  // kAsk, Yes meaning: send the repeat now
};

// How long a request whose answer was lost may still reach the server
// (held on the way by a proxy or a gateway): five minutes after it went,
// and a minute for the clocks' minutes.
inline constexpr long long kMayStillArriveMinutes = 6;
// How long after a request went a repeat that finds it takes it for its own
// answer without asking: the operator's Save after the box of the lost
// answer, or after a restart. Later the customer may be paying again.
inline constexpr long long kRepeatFollowsMinutes = 10;

// What `repeat`, about to go to its server, does about `record`, which may
// be the same request (MayBe), by what its look-up `found`, the clocks now,
// and the operator's answer `yes` once asked. `names` name the record. The
// states, look-ups and answers this decides on, and what it decides:
// src/link/server/README.md.
RepeatStep DecideRepeat(const SentRequest& record, const SentRequest& repeat, const LookedUp& found,
                        const ClockReadings& now, const RequestNames& names, std::optional<bool> yes = std::nullopt);

// Seconds since 1970 of a moment on this computer's local clock.
std::int64_t LocalSeconds(const LocalTime& time);

// When `request` went, for the operator: "at 10:42", or "on 02/04/2024 at
// 10:42" when that is not today; on the server's clock when its time of the
// sending on it is known, else on this computer's (at `now`, LocalSeconds).
std::string SentWhen(const SentRequest& request, std::optional<long long> serverMinutesNow, std::int64_t now);
// The "HH:MM" until which a lost request may still reach the server, on the clock SentWhen names.
std::string MayArriveUntil(const SentRequest& request);

}  // namespace brinsolate
