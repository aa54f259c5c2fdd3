// Where a booking whose answer was lost is looked for: the member's history.
// The booking pages give a booking no reference, so it is told by what was
// sent (page, member, amount, remark) and the computer that sent it.
#pragma once

#include <cstdint>
#include <optional>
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
    std::string remark;    // as typed; the server may keep it trimmed (ServerTrimmed)
    std::string computer;  // the session's computer name, which the server records

    // The same booking: page, member, amount, and remark and computer as the server keeps them.
    bool SameAs(const SentBooking& other) const;
    // "top-up" or "deduct", as the operator's texts name it.
    const char* Operation() const;
};

enum class LostBookingSearch { kFound, kNotThere, kCannotTell };

struct LostBookingFound {
    LostBookingSearch search = LostBookingSearch::kNotThere;
    std::int32_t id = 0;  // the booking found
    std::string answer;   // the "Ok:" answer the server would have given for it
    // The ids of every booking of the history with the same entries, made
    // whenever: what a booking sent next must not be taken for.
    std::set<std::int32_t> rowsAlike;
};

// Looks for `sent` among the bookings of `history` with its entries, made
// from `sinceMinutes` on (minutes since 1970 on the server's clock), whose
// ids are not among `notIt` (answered to this program, or there before it
// was sent): the newest found. A row stands for one booking only, and only
// for one sent before it was made, so a row alike cannot be told when the
// clock gives no `sinceMinutes`, when its own time cannot be read, or when
// `rowsBeforeKnown` is FALSE (rows alike there before it was sent may be
// missing from `notIt`).
LostBookingFound FindLostBooking(BASMUTATION& history, const SentBooking& sent, std::optional<long long> sinceMinutes,
                                 const std::set<std::int32_t>& notIt, bool rowsBeforeKnown);

}  // namespace brinsolate
