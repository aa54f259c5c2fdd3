/*
 * Reads and writes a control's default as the DWORD "Value" under its registry key, and builds the
 * context menu that sets and resets it.
 */
#include "choices/choice_basics/remembered_default.h"

#include "core/boxes/message_boxes.h"
#include "core/private_messages.h"
#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"
#include "core/settings/global_settings.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/menu.h"
#include "platform/runtime/error_texts.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate::remembered_default {
namespace {

constexpr const char* kValueName = "Value";

// The registry functions read a short text as the number 0; a value of
// another type than a number must count as no default instead.
bool StoredAsNumber(const std::string& key) {
    // With no current-user registry object, nothing counts as a number.
    if (!OREGISTRYHKCU) return false;
    const std::string path = "Software\\Morvek\\" + APPLICATIONNAMEGET() + "\\" + key;
    DWORD type = REG_NONE;
    // With RRF_RT_ANY and no data buffer, only the value's type is queried.
    return ::RegGetValueA(OREGISTRYHKCU->KEY(), path.c_str(), kValueName, RRF_RT_ANY, &type, nullptr, nullptr) ==
               ERROR_SUCCESS &&
           type == REG_DWORD;
}

}  // namespace

std::int32_t Read(const CONTROL& control) {
    const std::string key = ControlRegistryKey(control);
    const std::int32_t value = QZREGGETINTEX(key, kValueName, kNone);
    // For example, a stored text reads as 0, but since it is not REG_DWORD, kNone is returned
    // instead.
    return value == kNone || StoredAsNumber(key) ? value : kNone;
}

bool Write(const CONTROL& control, std::int32_t value, bool createKey) {
    const std::string key = ControlRegistryKey(control);
    if (createKey) QZREGCREATEKEY(key);
    // The key is created first only when createKey is set; RESETDEFAULTVALUE writes into an
    // existing key.
    QZREGWRITEINT(key, kValueName, value);
    if (QZREGSUCCESS()) return true;
    BOXERROR(control.OWNER(), "The default value could not be stored in the registry:\r\n" +
                                  OsErrorText(static_cast<std::uint32_t>(QZREGLASTERROR())));
    return false;
}

void GiveMenu(CONTROL& control) {
    control.CONTEXTMENU(std::make_shared<LVMENUEMPTY>());
    // Items go into the first submenu of the menu just attached; if it cannot be found, nothing is
    // appended.
    MENU* popup = WCGetMenuByHandle_(control.CONTEXTMENU()->GETSUBMENU(0));
    if (!popup) return;
    popup->APPENDITEM(
        int(msg::kCmdSetDefault),
        HYPERLABEL("LVMENU_SETDEFAULTVALUE"_sym, LANGUAGEGET() == 2 ? "Set As Default Value  (Ctrl+Shift+F8)"
                                                                    : "Set Sebagai Default  (Ctrl+Shift+F8)"));
    popup->APPENDITEM(int(msg::kCmdResetDefault), HYPERLABEL("LVMENU_RESETDEFAULTVALUE"_sym, "Reset Default Value"));
}

std::string ResetText() { return LANGUAGEGET() == 2 ? "Default Value was reset !" : "Default Value telah direset!"; }

}  // namespace brinsolate::remembered_default
