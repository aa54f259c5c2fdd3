/*
 * Adds the framework's items to a window's system menu and routes the chosen commands. The
 * registry reset is called directly, and the extra commands go to numbered hook methods looked up
 * by name.
 */
#include "windows/window_base/system_menu.h"

#include <string>

#include "core/private_messages.h"
#include "platform/gui/window.h"
#include "windows/menus/menu_functions.h"
#include "windows/window_base/registry_reset.h"

namespace brinsolate {

void AddFrameworkSystemMenuItems(HWND window) {
    HMENU systemMenu = ::GetSystemMenu(window, FALSE);
    if (!systemMenu) return;
    ::EnableMenuItem(systemMenu, SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
    ::EnableMenuItem(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
    VOAPPENDMENU(systemMenu, MF_SEPARATOR, 0, "");
    VOAPPENDMENU(systemMenu, MF_STRING, msg::kCmdResetRegistry, "Reset Registry...");
}

void RunSystemMenuHook(WINDOW& window, unsigned command, unsigned lastExtraHook) {
    if (command == msg::kCmdResetRegistry) {
        WINDOW_RESETREGISTRYVALUE(window);
        return;
    }
    // Only commands from kCmdSysMenuExtraFirst up to lastExtraHook entries past it qualify; with
    // lastExtraHook 0 none do.
    if (command < msg::kCmdSysMenuExtraFirst || command >= msg::kCmdSysMenuExtraFirst + lastExtraHook) return;
    // Offset 0 calls CHECKSYSMENUEXTRA1, offset 1 calls CHECKSYSMENUEXTRA2, and so on.
    const Symbol hook("CHECKSYSMENUEXTRA" + std::to_string(command - msg::kCmdSysMenuExtraFirst + 1));
    if (window.IsMethod(hook)) window.Send(hook);
}

}  // namespace brinsolate
