// Windows cuts an edit's text at 30,000 characters unless told otherwise;
// the text windows show output of any length whole.
#pragma once

#include "platform/gui/edits/edit.h"

namespace brinsolate {

inline void LiftTextLimit(EDIT& oEdit) { oEdit.TEXTLIMIT(0x7FFFFFFE); }

}  // namespace brinsolate
