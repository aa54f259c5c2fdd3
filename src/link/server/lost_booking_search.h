// Where a booking whose answer was lost is looked for: the member's history.
// The booking pages give a booking no reference, so it is told by what was
// sent (page, member, amount, remark) and the computer that sent it, and by
// where it stands: after the history's last row read before it went. The
// time a row bears cannot place it there: the server's clock may have been
// set back or on between the sending and the booking.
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
// entries, not among `notIt` (answered to this program), after the row
// `sent.before` names. When no row places it (none could be read before it
// went, or the one read is no longer there), its time does as far as it
// can: the newest row alike is taken when it bears a time from a minute
// before `sent.serverMinutes` on (the history keeps minutes), and cannot be
// told otherwise: a row stands for one booking only, and the server's clock
// may have been set back since it was read.
LostBookingFound FindLostBooking(BASMUTATION& history, const SentRequest& sent, const std::set<std::int32_t>& notIt);

// The id of the history's last row (the newest booking); 0 for none.
std::int32_t LastHistoryRow(BASMUTATION& history);

}  // namespace brinsolate
