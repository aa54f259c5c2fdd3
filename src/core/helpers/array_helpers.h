// Insertion into and deletion from arrays with the sizes kept exact.
// Positions are 1-based, as everywhere in the system.
#pragma once

#include "platform/runtime/value.h"

namespace brinsolate {

// Inserts uValue at nPos (0 = after the last element). With lSpread an array
// value is inserted element by element, else as one element. FALSE, and the
// array unchanged, for a position outside 0 to the length + 1.
bool AINSERT(Array aArray, int nPos, const Value& uValue, bool lSpread = false);
// Removes element nPos; a position outside the array is a fatal programming
// error (answer FALSE).
bool ADELETE(Array aArray, int nPos);
// The array itself, or a new empty array for NIL.
Array AASSIGNIFNULL(const Value& aArray);

}  // namespace brinsolate
