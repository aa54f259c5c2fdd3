// The context-menu commands that the dialog and data-window bases carry out
// alike, after the platform's own handling of the command.
#pragma once

#include "platform/gui/window.h"

namespace brinsolate {

// By the item id: 2369 and 2370 to the window's pick hooks for the list
// view named `contextControl`; 15152 and 15153 tick or untick every row of
// that list view; 8001 to 8014 to the list view's LVMENUEVENT or the grid's
// MENUEVENT; 8001 also sets the remembered default of a combo box or check
// box; 58001 to 58021 to the window's BUTTONHELPCALL.
void RunContextMenuCommand(WINDOW& window, MENUCOMMANDEVENT& oEvent, Symbol contextControl);

}  // namespace brinsolate
