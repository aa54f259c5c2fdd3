/*
 * Builds a Booking from an "Ok:" answer: a fresh record filled by ReadBookingAnswer, complete only
 * when every part read whole.
 */
#include "link/server/pages/booking.h"

#include "link/records/topup_deduct_record.h"
#include "link/server/pages/booking_answer.h"

namespace brinsolate {

Booking BookingOf(std::string_view okAnswer) {
    Booking booking;
    booking.record = std::make_shared<DBTOPUPDEDUCT>();
    booking.complete = ReadBookingAnswer(okAnswer, *booking.record);
    return booking;
}

}  // namespace brinsolate
