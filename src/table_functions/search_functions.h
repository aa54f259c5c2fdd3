// What the search dialogs' record walks read of a table: the seek they
// position with, the key value they compare, and field values by name.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// VOSEEKEX in the current work area.
bool VOSEEK2(const Value& uKey, bool lSoft, bool lStay, bool lLast);
// In the work area cAlias under the order cOrder (set at every call): the
// current record's key, cut to the length of a text uValue and upper-cased;
// NIL at the end of the table.
Value SEARCHGETVALUE(const std::string& cAlias, const std::string& cOrder, const Value& uValue);
// The field's value in the current work area; a missing field is fatal.
Value VOFIELDGET(const std::string& cField);
// The field's value, or uDefault for a missing field when lError is FALSE;
// with lError a missing field ends the program through the fatal path.
Value VOFIELDGETEX(const std::string& cField, bool lError, const Value& uDefault);
// TRUE when uKey can be sought in the controlling order of the current work
// area: the key's type, and for a text no more characters than the key has.
// A table standing off its records goes to its first one to tell; an empty
// table answers FALSE.
bool FitsControllingKey(const Value& uKey);

}  // namespace brinsolate
