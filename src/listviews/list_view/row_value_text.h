// Setting a list-view row's value together with the text it shows.
#pragma once

#include "platform/runtime/value.h"

namespace brinsolate {

class LISTVIEWITEM;

// LISTVIEWITEM:SETVALUETEXT: the value and its text in the column; a column
// that is no symbol is an error shown in a box, and nothing changes.
void SETVALUETEXT(LISTVIEWITEM& item, const Value& value, const Value& column);

}  // namespace brinsolate
