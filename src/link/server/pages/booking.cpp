#include "link/server/pages/booking.h"

#include "link/records/topup_deduct_record.h"
#include "link/server/pages/booking_answer.h"
#include "link/server/page_request.h"

namespace brinsolate {

Answer<Booking> ReadBooking(const HttpAnswer& answer) {
    const Answer<std::string> ok = OkValuesOf(answer);
    if (!ok.Ok()) return ok.With(Booking{});
    Booking booking{std::make_shared<DBTOPUPDEDUCT>(), false, std::nullopt};
    booking.complete = ReadBookingAnswer(answer.text, *booking.record);
    return {AnswerKind::Ok, std::move(booking), {}};
}

}  // namespace brinsolate
