/*
 * Answers the help key by showing the window's HELPCONTEXT, falling back to the general topic when
 * the context is empty or SHOW fails.
 */
#include "windows/window_base/help_key.h"

#include "platform/gui/help_display.h"

namespace brinsolate {

bool AnswerHelpKey(WINDOW& window, HELPDISPLAY* display) {
    if (!display) return false;
    const std::string& context = window.HyperLabel().HELPCONTEXT;
    if (context.empty() || !display->SHOW(context)) display->SHOW(kGeneralHelpTopic);
    window.EVENTRETURNVALUE = 1;
    return true;
}

}  // namespace brinsolate
