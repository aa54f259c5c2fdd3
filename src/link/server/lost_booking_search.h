// Where a booking whose answer was lost is looked for: the member's history.
// The booking pages give a booking no reference, so it is told by what was
// sent (page, member, amount, remark) and the computer that sent it, and by
// where it stands. Three things place a row after the sending, and each can
// be false alone: its place in the list after the last row read before (a
// short read, or a history listed by date and time, misplaces it), its id
// above every id read before (ids that are not handed out in order), and
// the time it bears, from a minute before the server's time of the sending
// on (a server's clock set back or on). A row is the booking's own only
// when all three agree.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "link/server/pages/history_answer.h"
#include "link/server/sent_request.h"
#include "platform/runtime/date.h"

namespace brinsolate {

enum class LostBookingSearch { kFound, kNotThere, kCannotTell };

struct LostBookingFound {
    LostBookingSearch search = LostBookingSearch::kNotThere;
    std::int32_t id = 0;   // kFound: the booking found
    std::string okValues;  // kFound: the values of the "Ok:" answer the server would have given for it
    // kFound: the row found; kCannotTell: the newest row alike that may be it
    // (an empty day when none was read), as the history shows them.
    Date day;
    std::string time;
    RowsBefore rows;  // what this history places a booking sent next after
};

// The booking of `rows` (a member's history) that is `sent`. One done under
// a known id (HasId) is the row of that id, or not there. Else among the rows
// with its entries, not among `notIt` (answered to this program), those that
// may stand after it went by their place or their id (sent.before; every row
// when nothing was read before it) are what may be it: none, and it is not
// there (unless the history no longer lists the last row read before: it is
// not whole then); one that its place, its id and its time all place after
// the sending (sent.serverMinutes), and it is found; anything else cannot be
// told: a row stands for one booking only.
LostBookingFound FindLostBooking(const std::vector<HistoryRow>& rows, const SentRequest& sent,
                                 const std::set<std::int32_t>& notIt);

// What a history read before a booking goes places its rows after: its
// last row as listed and its highest id.
RowsBefore RowsPlacing(const std::vector<HistoryRow>& rows);

}  // namespace brinsolate
