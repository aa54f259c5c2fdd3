// Seeking in the controlling order with a check of the found key, and the
// order and field queries that go with it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"
#include "platform/tables/field_value.h"

namespace brinsolate {

bool VOSEEK(const Value& uKey, bool lSoft, bool lReturn);
// TRUE when found. A non-soft find whose index key differs from the record's
// key is a damaged index: a box, then the program ends. A text shorter than
// the key that only begins a key is not found. With lReturn the work area
// goes back to the record it was on.
bool VOSEEKEX(const Value& uKey, bool lSoft, bool lReturn, bool lLast);
// Past the last record with the found flag off; TRUE.
bool VOSEEKFAILED();
uint32_t VOORDERKEYCOUNT(const std::string& cOrder);
std::string VOORDERNAME();
uint16_t VOFIELDLEN(const std::string& cField);
// An index key as the runtime sees it (a date as a date, the empty date for a blank one).
Value KeyValueOf(const tables::FieldValue& key);

}  // namespace brinsolate
