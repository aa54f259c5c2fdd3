// "/jsphp/mutasidebet.php" (a top-up) and "/jsphp/mutasikredit.php" (a
// deduct): one booking on a member's balance.
//
// Request: "id" (the member), "luntip" (payment type), "nilai" (amount),
// "catatan" (remark), "validasi" (the card's serial wrapped, or "").
// Answer: "Ok:" id ";" date (YYYYMMDD), one separator, time ";" new
// balance; or a text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"
#include "link/server/answer.h"

namespace brinsolate {

class DBTOPUPDEDUCT;
class QZHTTP;
struct HttpAnswer;

inline constexpr std::string_view kTopUpPage = "/jsphp/mutasidebet.php";
inline constexpr std::string_view kDeductPage = "/jsphp/mutasikredit.php";

struct BookingForm {
    std::int32_t memberId = 0;
    Value paymentType;
    Value amount;
    std::string remark;
    std::string validasi;
};

struct Booking {
    // LIID, DTANGGAL, CPUKUL and FSALDO from the answer; the caller adds what the operator gave.
    std::shared_ptr<DBTOPUPDEDUCT> record;
    // FALSE when the answer's id, date or new balance is missing or
    // unreadable (booking_answer.h): the booking is recorded, but nothing
    // may be printed from it.
    bool complete = false;
};

// `page` is kTopUpPage or kDeductPage.
Answer<Booking> Book(QZHTTP& link, std::string_view page, const BookingForm& form);

// The booking of an answer (Ok for any "Ok:" answer).
Answer<Booking> ReadBooking(const HttpAnswer& answer);

}  // namespace brinsolate
