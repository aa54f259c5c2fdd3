// The server's answer to a top-up or deduct: "Ok:" id ";" date (YYYYMMDD),
// one separator character, time ";" new balance.
#pragma once

#include <string_view>

namespace brinsolate {

class DBTOPUPDEDUCT;

// Fills LIID, DTANGGAL, CPUKUL and FSALDO from an "Ok:" answer, each from its
// part when the answer has it. Answers FALSE when the balance is missing or no number:
// the booking is recorded, but nothing may be printed as its new balance.
bool ReadBookingAnswer(std::string_view answer, DBTOPUPDEDUCT& oRecord);

}  // namespace brinsolate
