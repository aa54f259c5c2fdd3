#include "windows/window_base/system_menu.h"

#include <string>

#include "core/private_messages.h"
#include "platform/runtime/object.h"
#include "windows/menus/menu_functions.h"

namespace brinsolate {

void AddFrameworkSystemMenuItems(HWND window) {
    HMENU systemMenu = ::GetSystemMenu(window, FALSE);
    if (!systemMenu) return;
    ::EnableMenuItem(systemMenu, SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
    ::EnableMenuItem(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
    VOAPPENDMENU(systemMenu, MF_SEPARATOR, 0, "");
    VOAPPENDMENU(systemMenu, MF_STRING, msg::kCmdResetRegistry, "Reset Registry...");
}

void RunSystemMenuHook(VOBJECT& window, unsigned command, unsigned lastExtraHook) {
    Symbol hook;
    if (command == msg::kCmdResetRegistry) hook = "RESETREGISTRYVALUE"_sym;
    else if (command >= msg::kCmdSysMenuExtraFirst && command < msg::kCmdSysMenuExtraFirst + lastExtraHook)
        hook = Symbol("CHECKSYSMENUEXTRA" + std::to_string(command - msg::kCmdSysMenuExtraFirst + 1));
    if (!hook.IsNull() && window.IsMethod(hook)) window.Send(hook);
}

}  // namespace brinsolate
