// Every booking goes out through BookOnce: the top-up and deduct dialogs and
// the first top-up of each new voucher. A booking whose answer never came
// back may have been booked before the connection went, and the booking
// pages give a booking no reference a repeat could be refused by, so before
// the same booking is sent again the member's history is asked whether it
// is there.
#pragma once

#include <optional>
#include <string_view>

#include "link/server/ask_operator.h"
#include "link/server/pages/booking.h"

namespace brinsolate {

class QZHTTP;

// Books `form` on `page` (kTopUpPage or kDeductPage) once.
//
// Each booking whose answer was lost is remembered by itself: its page,
// member, amount, remark and the time it was sent. Before the same booking
// is sent again, the member's history is searched for it (a booking with
// those entries, from this computer, made since it was sent and not answered
// to this program before): found, it is answered as the server would have
// answered it and nothing is sent; not there, it is forgotten and the
// booking goes out. When the history cannot tell (the server's clock or the
// history cannot be read), `ask` is asked a question that names the lost
// booking: TRUE forgets it and books, FALSE sends nothing and answers
// nothing. A booking of another page, amount or remark neither ends a lost
// one nor is answered by it. A booking whose answer is lost now is looked
// for at once; when it is not found it is answered as lost and remembered.
std::optional<Answer<Booking>> BookOnce(QZHTTP& session, std::string_view page, const BookingForm& form,
                                        const AskOperator& ask);

}  // namespace brinsolate
