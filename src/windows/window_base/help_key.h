// F1 in a framework dialog or data window (WM_HELP): the window's help
// context is shown from a help display, with the general topic "888" when
// the window has no context or the display does not know it.
#pragma once

#include "platform/gui/window.h"

namespace brinsolate {

class HELPDISPLAY;

// The topic shown when a window has no help of its own.
inline constexpr const char* kGeneralHelpTopic = "888";

// Shows `window`'s help from `display` and leaves 1 as the message's result
// (EVENTRETURNVALUE). Without a display nothing happens and FALSE answers
// that the message is still the platform's.
bool AnswerHelpKey(WINDOW& window, HELPDISPLAY* display);

}  // namespace brinsolate
