// Every booking goes out through BookOnce: the top-up and deduct dialogs and
// the first top-up of each new voucher. A booking whose answer was lost may
// have been booked, and the booking pages give a booking no reference a
// repeat could be refused by, so before the same booking is sent again the
// member's history is asked whether it is there, and what it cannot tell is
// put to the operator (send_once.h).
#pragma once

#include <optional>
#include <string>

#include "link/server/ask_operator.h"
#include "link/server/pages/booking.h"

namespace brinsolate {

class PageLink;

// Books `form` on `page` once (send_once.h). A lost booking alike found in
// the member's history and taken for this one (sent a few minutes before,
// or the operator's No) is the answer, marked `earlier` (nothing new is
// booked); a booking whose answer is lost now and is not in the history yet
// is answered as lost. Nothing when the operator chose not to book.
//
// A booking done counts as one whose answer the operator did not get until
// BookingShown says he saw its success: a program ended before that (a
// WM_QUIT in the queue ends the box unseen) leaves the next booking alike
// to find it ("Booked before") or to ask.
std::optional<Answer<Booking>> BookOnce(PageLink& session, BookingPage page, const BookingForm& form,
                                        const AskOperator& ask);
// The operator saw the success of `booking` (an answer of BookOnce).
void BookingShown(PageLink& session, const Booking& booking);

// The operator's text for a top-up or deduct whose answer was lost: that it
// may have been booked and that saving it again looks for it first, then
// `reason` (the transport's text, or what came instead of the page's answer).
std::string LostBookingText(BookingPage page, double amount, const std::string& reason);
// The operator's text when a booking's earlier sending was found booked.
std::string EarlierBookingText(BookingPage page, double amount, const EarlierBooking& earlier);

}  // namespace brinsolate
