// Appending a blank record with the validation stamp and a record lock.
#pragma once

namespace brinsolate {

class VOBJECT;

// Tries an append at most this many times when asked to retry.
inline constexpr int kAppendTries = 5;

// Appends a blank record to the current work area and leaves it current.
// A failed append shows a box; with lRetry it is tried again, at most
// kAppendTries times, before the answer is FALSE.
bool VOAPPEND(VOBJECT* oOwner, bool lReleaseLocks, bool lRetry);

}  // namespace brinsolate
