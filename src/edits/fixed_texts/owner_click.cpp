/*
 * Passes a control's click on to its owner window as a push button's click would; a control
 * without an owner does nothing.
 */
#include "edits/fixed_texts/owner_click.h"

#include "platform/gui/control.h"
#include "windows/window_base/optional_hook.h"

namespace brinsolate {

void ClickOwnerLikeAButton(CONTROL& oControl, Symbol symMethod) {
    WINDOW* owner = oControl.OWNER();
    if (!owner) return;
    const Symbol name = oControl.NAMESYM();
    owner->BUTTONSCLICK(name);
    // The fallback method runs only when the window has no method named after the control.
    if (!SendIfMethod(owner, name)) SendIfMethod(owner, symMethod);
}

}  // namespace brinsolate
