// Where a booking whose answer was lost is looked for: the member's history.
// The booking pages give a booking no reference, so it is told by what was
// sent (page, member, amount, remark) and the computer that sent it, and by
// when it went: after the history row read before it (when one was read),
// from the server's time of its sending (when that is known).
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "link/server/sent_requests.h"
#include "platform/runtime/date.h"

namespace brinsolate {

class BASMUTATION;

enum class LostBookingSearch { kFound, kNotThere, kCannotTell };

struct LostBookingFound {
    LostBookingSearch search = LostBookingSearch::kNotThere;
    std::int32_t id = 0;   // the booking found
    std::string okValues;  // the values of the "Ok:" answer the server would have given for it
    Date day;              // its date and time as the history shows them
    std::string time;
    std::int32_t newest = 0;  // the history's last row (0: none), what a booking sent next is after
};

// The newest booking of `history` that may be `sent` (a booking): the same
// entries, not among `notIt` (answered to this program), made after it went.
// Made after it went: after the row `sent.before` names, when that row was
// read and is still there, and from a minute before `sent.serverMinutes`
// (the history keeps minutes), when that is known. A row stands for one
// booking only, so a row alike cannot be told when neither tells (nothing
// read before it, and no time of the sending or none of the row), or when
// the rows before it were needed and are not known.
LostBookingFound FindLostBooking(BASMUTATION& history, const SentRequest& sent, const std::set<std::int32_t>& notIt);

// The id of the history's last row (the newest booking); 0 for none.
std::int32_t LastHistoryRow(BASMUTATION& history);

}  // namespace brinsolate
