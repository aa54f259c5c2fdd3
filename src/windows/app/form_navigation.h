// Keyboard navigation in forms: in a dialog (or a data window's form
// surface), Enter and Down move to the next control and Up to the previous
// one, as Tab and Shift+Tab would, unless the focused control needs the key
// itself or the control or its dialog refuses the conversion through
// TRAPENTERKEY / TRAPCURSORKEY. Enter on a push button clicks that button.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

// For a key-down in a control of a dialog: converts the key where it
// should, hands the message to the dialog's keyboard handling and answers
// TRUE (the message is done). Any other message answers FALSE.
bool NavigateFormKey(MSG& msg);

}  // namespace brinsolate
