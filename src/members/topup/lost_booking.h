// A booking whose answer never came back: the server may have booked it
// before the connection went. Its pages give a booking no reference that a
// repeat could be refused by, so before the same booking is sent again the
// member's history is asked whether it is there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "link/server/pages/booking.h"

namespace brinsolate {

class QZHTTP;

// The booking about to be sent, with what tells it apart in the history.
struct SentBooking {
    std::int32_t memberId = 0;
    const char* operation = "";      // "top-up" or "deduct", as the operator names it
    const char* historyColumn = "";  // "debet" for a top-up, "kredit" for a deduct
    double amount = 0;
    std::string remark;    // trimmed, as the server keeps it
    std::string computer;  // the session's computer name, which the server records
};

// Books through `book` once: when the answer of an earlier booking of the
// member never came, the history is asked first and a booking with the same
// entries found there since it was sent is answered as the server would have
// answered it, and nothing is sent. A booking whose answer is lost now is
// looked for at once. When the history cannot tell (the server's clock or the
// history cannot be read), `ask` puts the question to the operator: TRUE
// books, and the earlier booking is no longer looked for; FALSE sends nothing
// and answers nothing.
std::optional<Answer<Booking>> BookOnce(QZHTTP& session, const SentBooking& booking,
                                        const std::function<Answer<Booking>()>& book,
                                        const std::function<bool(const std::string& question)>& ask);

}  // namespace brinsolate
