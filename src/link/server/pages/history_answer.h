// The answer of "/jsphp/mutasilist.php": one member's bookings, in the order
// the server sent them, read as rows, or into the history table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/date.h"

namespace brinsolate {

class BASMUTATION;

// One booking of the history as the server sent it.
struct HistoryRow {
    std::int32_t id = 0;
    Date day;          // "tanggal"
    std::string time;  // "pukul", "HH:MM"
    std::string remark;
    double debit = 0, credit = 0, balance = 0;
    std::string branch, inputIp, computer;
};

// The answer's rows, one per element of its "rows"; keys that are missing
// or null, and texts and dates of another type, leave their field empty, and
// an element that is no object gives an empty row. FALSE when the answer is
// no JSON object, does not parse, has no "rows" array, or holds a booking
// id, amount or balance that is no number read whole (answer_numbers.h; no
// row is kept then: one could be its balance); `error` is then the text for
// the operator's box ("" when the answer gives none to show, as for an
// object without "rows").
bool ReadHistoryRows(const std::string& answer, std::vector<HistoryRow>& rows, std::string& error);

// The same rows read into `history`, which is emptied first.
bool ReadHistoryAnswer(const std::string& answer, BASMUTATION& history, std::string& error);

}  // namespace brinsolate
