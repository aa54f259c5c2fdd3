// Every booking goes out through BookOnce: the top-up and deduct dialogs and
// the first top-up of each new voucher. A booking whose answer never came
// back may have been booked before the connection went, and the booking
// pages give a booking no reference a repeat could be refused by, so before
// the same booking is sent again the member's history is asked whether it
// is there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "link/server/ask_operator.h"
#include "link/server/pages/booking.h"

namespace brinsolate {

class QZHTTP;

// Books `form` on `page` (kTopUpPage or kDeductPage) once.
//
// Every booking is remembered (sent_bookings.h) from before it goes until
// its answer is read, across a restart or a kill. Before a booking is sent,
// the same booking sent before whose answer was lost (page, member, amount,
// and the remark as the server keeps it) is looked for in the member's
// history (lost_booking_search.h): found, its booking is the answer, marked
// `earlier` (nothing new is booked), and it is settled, so the next booking
// alike goes out; not there, it is forgotten and the booking goes out. When
// the history cannot tell, `ask` is asked a question that names the lost
// booking: TRUE books, FALSE sends nothing and answers nothing. A booking
// whose answer is lost now is looked for at once; not found, it is answered
// as lost and remembered.
std::optional<Answer<Booking>> BookOnce(QZHTTP& session, std::string_view page, const BookingForm& form,
                                        const AskOperator& ask);

// The operator's text for a top-up or deduct whose answer was lost: that it
// may have been booked and that saving it again looks for it first, then
// the transport's text.
std::string LostBookingText(std::string_view page, double amount, const std::string& transportText);
// The operator's text when a booking's earlier sending was found booked.
std::string EarlierBookingText(std::string_view page, double amount, const EarlierBooking& earlier);

}  // namespace brinsolate
