// Where a booking whose answer was lost is looked for: the member's history.
// The booking pages give a booking no reference, so it is told by what was
// sent (page, member, amount, remark) and the computer that sent it.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace brinsolate {

class BASMUTATION;

// A booking as it was sent.
struct SentBooking {
    std::string page;  // kTopUpPage or kDeductPage (booking.h)
    std::int32_t memberId = 0;
    double amount = 0;
    std::string remark;    // trimmed, as the server keeps it
    std::string computer;  // the session's computer name, which the server records

    // The same booking: page, member, amount, remark and computer.
    bool SameAs(const SentBooking& other) const;
    // "top-up" or "deduct", as the operator's questions name it.
    const char* Operation() const;
};

enum class LostBookingSearch { kFound, kNotThere, kCannotTell };

struct LostBookingFound {
    LostBookingSearch search = LostBookingSearch::kNotThere;
    std::int32_t id = 0;  // the booking found
    std::string answer;   // the "Ok:" answer the server would have given for it
};

// Looks for `sent` among the bookings of `history` made from `sinceMinutes`
// on (minutes since 1970 on the server's clock) whose ids are not among
// `answered` (answered to this program: never a lost booking); the newest
// that matches is found. A row that matches but whose date or time cannot be
// read cannot be told, unless another row is found.
LostBookingFound FindLostBooking(BASMUTATION& history, const SentBooking& sent, long long sinceMinutes,
                                 const std::set<std::int32_t>& answered);

}  // namespace brinsolate
