// What a session remembers of the requests whose answer it did not read:
// the bookings sent (book_once.h), kept in the user's registry key from one
// run to the next, and the new members whose save got no answer
// (member_save_once.h), for the run.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "link/records/member_record.h"
#include "link/server/sent_bookings.h"
#include "platform/runtime/services.h"

namespace brinsolate {

// A new member whose save got no readable answer, on the server it was sent to.
struct LostMemberSave {
    std::string server;
    DBMEMBER member;
    // The members that held its entries before it was sent (its code left to
    // the server); nothing when they are not known.
    std::optional<std::set<std::int32_t>> before;
    LocalTime sentClock;  // for the operator's question
};

struct UnansweredRequests {
    UnansweredRequests();  // the bookings kept in the registry

    SentBookings bookings;
    std::vector<LostMemberSave> memberSaves;
};

}  // namespace brinsolate
