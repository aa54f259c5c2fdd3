// The answer of "/jsphp/mutasilist.php": one member's bookings, in the order
// the server sent them, read into the history table.
#pragma once

#include <string>

namespace brinsolate {

class BASMUTATION;

// Empties `history` and appends a row per element of the answer's "rows";
// keys that are missing or null, and texts and dates of another type, leave
// their field empty. FALSE when the answer is no JSON object, does not
// parse, has no "rows" array, or holds a booking id, amount or balance that
// is no number read whole (answer_numbers.h; the history is then left
// empty); `error` is then the text for the operator's box ("" when the
// answer gives none to show, as for an object without "rows").
bool ReadHistoryAnswer(const std::string& answer, BASMUTATION& history, std::string& error);

}  // namespace brinsolate
