#include "link/server/pages/booking.h"

#include "link/records/topup_deduct_record.h"
#include "link/server/pages/booking_answer.h"
#include "link/server/page_request.h"

namespace brinsolate {

Answer<Booking> Book(QZHTTP& link, std::string_view page, const BookingForm& form) {
    return ReadBooking(PostPage(link, page,
                                {{"id", Value(form.memberId)},
                                 {"luntip", form.paymentType},
                                 {"nilai", form.amount},
                                 {"catatan", Value(form.remark)},
                                 {"validasi", Value(form.validasi)}}));
}

Answer<Booking> ReadBooking(const HttpAnswer& answer) {
    const Answer<std::string> ok = OkValuesOf(answer);
    if (!ok.Ok()) return ok.With(Booking{});
    Booking booking{std::make_shared<DBTOPUPDEDUCT>(), false};
    booking.complete = ReadBookingAnswer(answer.text, *booking.record);
    return {AnswerKind::Ok, std::move(booking), {}};
}

}  // namespace brinsolate
