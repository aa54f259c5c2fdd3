// One request that must not be done twice, as it is remembered from before it
// goes (sent_requests.h keeps them): what was sent, when on each clock, what
// was read before it went, and how far it came. The states and what moves a
// request between them: src/link/server/README.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "link/records/member_record.h"
#include "link/server/clock_readings.h"

namespace brinsolate {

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

// How long a request whose answer was lost may still reach the server
// (held on the way by a proxy or a gateway): five minutes after it went,
// and a minute for the clocks' minutes.
inline constexpr long long kMayStillArriveMinutes = 6;
inline constexpr std::int64_t kMayStillArriveSeconds = kMayStillArriveMinutes * 60;

// What was read before a request went: what its look-up may take for its
// own must stand after it.
struct RowsBefore {
    enum class Read {
        kNotAsked,    // nothing was read (a record an earlier version kept)
        kRead,        // read: `last` and `highest`
        kUnreadable,  // could not be read
    };
    Read read = Read::kNotAsked;
    // A booking: the member's history's last row as listed, which places the
    // rows after it, and the highest booking id of the history (0: none). A
    // new member: the newest member with its entries, in both (0: none).
    std::int32_t last = 0;
    std::int32_t highest = 0;
};

struct SentRequest {
    enum class State {
        kSending,    // stored before it goes; a program ended here left it lost
        kLost,       // no answer of the server's own came: it may have been done, and may still reach the server
        kUnread,     // the server said "Ok:", but a new member's id or PIN did not read, or a booking's id
                     // did not read and the operator has not been shown its success yet
        kUnseen,     // a booking done under a known id whose success the operator has not been shown yet
        kAnswered,   // done under a known id: answered, or found, and shown
        kUnknownId,  // done, or it may be, under an id never known: a booking whose id did not
                     // read, shown, or one the operator sent again while this one could not be told
        kNotWhole,   // its stored record did not read back whole: what of it read is kept, and it
                     // may be any request of what did not read (MayBe)
    };

    std::string name;  // the store's name for it; given by the first Write
    SentKind kind = SentKind::kTopUp;
    std::string server;   // ServerIdentity
    SentBooking booking;  // a top-up or deduct
    DBMEMBER member;      // a new member: its entries as the server keeps them
    // When it went: this computer's local clock (LocalSeconds; what the
    // operator is told), its UTC clock (none for a record an earlier version
    // kept), the server's (ClockMinutes; none when it gave no minutes or
    // could not be read) and this run's monotonic clock (none for a record
    // an earlier run kept).
    std::int64_t sentAt = 0;
    std::optional<std::int64_t> sentUtc;
    std::optional<long long> serverMinutes;
    std::optional<std::int64_t> sentMonotonic;
    RowsBefore before;
    State state = State::kSending;
    std::int32_t id = 0;  // kUnseen, kAnswered: the booking's or member's id

    bool IsBooking() const { return kind != SentKind::kNewMember; }
    ClockReadings SentOn() const { return {sentUtc, serverMinutes, sentMonotonic, sentAt}; }
    // Done under a known id (its row is never another request's).
    bool HasId() const { return state == State::kAnswered || state == State::kUnseen; }
    // The same request, on any server: one kept for another address may have
    // gone to the same server under another name. A record that is not whole
    // may be any request of its kind (for a booking: of its member), and
    // what of it did not read may be anything: an unread kind any request,
    // an unread member any member's.
    bool MayBe(const SentRequest& request) const;
    // The same kind and entries as `request` (as far as they read).
    bool SameEntries(const SentRequest& request) const;
};

}  // namespace brinsolate
