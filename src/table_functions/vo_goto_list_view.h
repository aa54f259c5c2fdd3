// Moves to the record a list-view row stands for: the row carries the
// record number in one of its columns (RECNO by default).
#pragma once

#include "platform/runtime/symbol.h"

namespace brinsolate {

class LISTVIEWITEM;
class VOBJECT;

// VOGOTONODELETE for the whole number in the row's column; FALSE with a box
// when the row holds no number above 0 there.
bool VOGOTOLVEX(VOBJECT* oOwner, const LISTVIEWITEM* oRow, Symbol symColumn, bool lRetry);
bool VOGOTOLV(VOBJECT* oOwner, const LISTVIEWITEM* oRow, bool lRetry);

}  // namespace brinsolate
