// The system menu of the framework's dialogs and data windows: Size and
// Maximize greyed, "Reset Registry..." added, and the commands the
// framework adds routed to the window's hooks.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

class WINDOW;

// Greys Size and Maximize and appends a separator and "Reset Registry..."
// (command 8888) to the window's system menu.
void AddFrameworkSystemMenuItems(HWND window);

// A system command chosen on `window`: 8888 resets its registry key
// (WINDOW_RESETREGISTRYVALUE); 8890 and up call its CHECKSYSMENUEXTRA1 and
// up, as far as `lastExtraHook` (8 for a dialog, 2 for a data window), when
// the window has them.
void RunSystemMenuHook(WINDOW& window, unsigned command, unsigned lastExtraHook);

}  // namespace brinsolate
