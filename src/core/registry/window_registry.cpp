/*
 * Derives registry keys for windows and controls from class names and the owner chain. The write
 * helpers store values through the global HKCU functions, either under that key or under one the
 * window chooses itself.
 */
#include "core/registry/window_registry.h"

#include "core/registry/registry_functions.h"
#include "platform/gui/control.h"
#include "platform/gui/window.h"

namespace brinsolate {

namespace {

std::string KeyAskedOf(WINDOW& window) {
    // A window that supplies its own key takes precedence over the derived window key.
    if (const auto* own = dynamic_cast<const OwnRegistryKey*>(&window)) return own->REGISTRYKEY();
    return WindowRegistryKey(window);
}

}  // namespace

std::string WindowRegistryKey(const WINDOW& window) {
    std::string key = window.ClassName();
    // The chain stops at the first owner that is not a RegistryKeyChain, and also at a null owner,
    // since a dynamic_cast of null yields null. Dialog B owned by dialog A, owned by the main
    // window, gives "A\B".
    for (const WINDOW* owner = window.OWNER(); dynamic_cast<const RegistryKeyChain*>(owner); owner = owner->OWNER())
        key = owner->ClassName() + "\\" + key;
    return key;
}

std::string ControlRegistryKey(const CONTROL& control) {
    // A control without an owner gets a key that starts with "\".
    const std::string ownerKey = control.OWNER() ? WindowRegistryKey(*control.OWNER()) : std::string();
    return ownerKey + "\\" + control.NAMESYM().Name();
}

void REGISTRYWRITEWORD(WINDOW& window, std::string_view valueName, std::uint16_t value) {
    QZREGWRITEWORD(KeyAskedOf(window), valueName, value);
}

void REGISTRYWRITESTRING(WINDOW& window, std::string_view valueName, std::string_view value) {
    QZREGWRITESTRING(KeyAskedOf(window), valueName, value);
}

}  // namespace brinsolate
