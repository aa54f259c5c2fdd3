// The base of the message-list dialogs.
#pragma once

#include "platform/gui/dialog_window.h"

namespace brinsolate {

using MessageDialogBase = DIALOGWINDOW;

}  // namespace brinsolate
