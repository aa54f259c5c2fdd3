// "/jsphp/mutasidebet.php" (a top-up) and "/jsphp/mutasikredit.php" (a
// deduct): one booking on a member's balance.
//
// Request: "id" (the member), "luntip" (payment type), "nilai" (amount),
// "catatan" (remark), "validasi" (the card's serial wrapped, or "").
// Answer: "Ok:" id ";" date (YYYYMMDD), one separator, time ";" new
// balance; or a text. Bookings are sent only through BookOnce
// (book_once.h): the pages' paths are its own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"
#include "link/server/answer.h"

namespace brinsolate {

class DBTOPUPDEDUCT;

enum class BookingPage { kTopUp, kDeduct };

struct BookingForm {
    std::int32_t memberId = 0;
    Value paymentType;
    Value amount;
    std::string remark;
    std::string validasi;
    std::string paymentTypeName;  // not sent: kept with the booking for a receipt of it printed later
};

// The same booking sent before, whose answer was lost and which the
// member's history showed booked: nothing new was booked.
struct EarlierBooking {
    std::string sentWhen;  // "at 10:42" (SentWhen, sent_request_texts.h)
    std::uint32_t paymentTypeId = 0;
    std::string paymentTypeName;
};

struct Booking {
    // LIID, DTANGGAL, CPUKUL and FSALDO from the answer; the caller adds what the operator gave.
    std::shared_ptr<DBTOPUPDEDUCT> record;
    // FALSE when the answer's id, date or new balance is missing or
    // unreadable (booking_answer.h): the booking is recorded, but nothing
    // may be printed from it.
    bool complete = false;
    // Set when the answer is that of an earlier booking, not of this one.
    std::optional<EarlierBooking> earlier;
    // The request kept for it until the operator is shown its success (BookingShown, book_once.h).
    std::string sentRecord;
};

// The booking of an "Ok:" answer (booking_answer.h).
Booking BookingOf(std::string_view okAnswer);

}  // namespace brinsolate
