// Switching any edit between read-only and editable with the colours of
// each state.
#pragma once

#include "platform/runtime/value.h"

namespace brinsolate {

class EDIT;

// EDIT:BEREADONLY: read-only or editable, with the colour codes of each
// state (a value that is no number leaves that colour alone); the tab stop
// follows unless lTabStop is FALSE. A disabled edit is left as it is.
void BEREADONLY(EDIT& edit, bool lReadOnly, const Value& nTextColorRO = Value(), const Value& nBackColorRO = Value(),
                const Value& nTextColor = Value(), const Value& nBackColor = Value(), const Value& lTabStop = Value());

}  // namespace brinsolate
