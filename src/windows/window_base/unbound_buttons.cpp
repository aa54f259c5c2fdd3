/*
 * Lists the push buttons whose name is not a method of the window.
 */
#include "windows/window_base/unbound_buttons.h"

#include "platform/gui/control.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/window.h"

namespace brinsolate {

std::vector<Symbol> UnboundButtonNames(const WINDOW& window, const std::vector<CONTROL*>& controls) {
    std::vector<Symbol> names;
    for (CONTROL* control : controls) {
        if (!dynamic_cast<PUSHBUTTON*>(control)) continue;
        const Symbol name = control->NAMESYM();
        // Unnamed buttons are skipped, and a name used by two buttons is listed twice.
        if (!name.IsNull() && !window.IsMethod(name)) names.push_back(name);
    }
    return names;
}

}  // namespace brinsolate
