// The server's answer to a top-up or deduct: "Ok:" id ";" date (YYYYMMDD),
// one separator character, time ";" new balance.
#pragma once

#include <string_view>

namespace brinsolate {

class DBTOPUPDEDUCT;

// Fills LIID, DTANGGAL, CPUKUL and FSALDO from an "Ok:" answer, each from its
// part when the part reads whole (an id of digits alone, eight digits of a
// date, an amount of digits with one "."; LIID 0, the empty date and
// FSALDO as it was otherwise). Answers FALSE when the id, the date or the
// balance is missing or unreadable: the server said it booked, so the
// booking is recorded, but nothing may be printed from such an answer.
bool ReadBookingAnswer(std::string_view answer, DBTOPUPDEDUCT& oRecord);

}  // namespace brinsolate
