// The context-menu commands of the dialog and data-window bases, carried
// out after the platform's own handling of the command. Most are the same
// in both; where they differ the rules say which base asks.
#pragma once

#include "platform/gui/window.h"

namespace brinsolate {

enum class ContextMenuRules {
    // 2369 and 2370 also go through BUTTONSCLICK; 15152 and 15153 call the
    // list view's or grid's CHECKALL and UNCHECKALL; 8001 to 8014 also reach
    // a font-choosing fixed text; 8002 resets a combo box's or check box's
    // remembered default; 9201 to 9206 act on a rich edit.
    Dialog,
    // 15152 and 15153 tick or untick every row of a list view itself, once
    // a list view's context menu has been opened in the window.
    DataWindow,
};

// By the item id: 2369 and 2370 to the window's pick hooks for the control
// named `contextControl` (the one whose context menu was opened last);
// 15152 and 15153 tick or untick all rows; 8001 to 8014 to the list view's
// LVMENUEVENT or the grid's MENUEVENT; 8001 also makes a combo box's or
// check box's value its remembered default; 58001 to 58021 to the window's
// BUTTONHELPCALL. Hooks the receiver lacks are skipped.
void RunContextMenuCommand(WINDOW& window, MENUCOMMANDEVENT& oEvent, Symbol contextControl, ContextMenuRules rules);

}  // namespace brinsolate
