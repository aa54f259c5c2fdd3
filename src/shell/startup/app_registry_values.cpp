/*
 * Thin wrappers over the shared HKCU registry object for values under the application's key:
 * readers, writers, and GET variants that fall back to a default when the read's error code is
 * non-zero. Each call builds the key again, and each does nothing when OREGISTRYHKCU is unset.
 */
#include "shell/startup/app_registry_values.h"

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"

namespace brinsolate {

// APPLICATIONNAMEGET is read on each call, so a changed name applies from the next access on.
std::string AppRegistryKey() { return "Software\\Morvek\\" + APPLICATIONNAMEGET(); }

std::string APPREGREADSTRING(std::string_view name) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->GETSTRING(AppRegistryKey(), name) : std::string();
}

std::string APPREGGETSTRING(std::string_view name, std::string_view defaultValue) {
    // The read runs first, in its own statement, because APPREGISOK reports the last operation.
    // Without a registry object APPREGISOK is TRUE, so APPREGGETINT("KodeCabang", 5) then gives 0,
    // not 5.
    std::string value = APPREGREADSTRING(name);
    return APPREGISOK() ? value : std::string(defaultValue);
}

std::int32_t APPREGREADINT(std::string_view name) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->GETINT(AppRegistryKey(), name) : 0;
}

std::int32_t APPREGGETINT(std::string_view name, std::int32_t defaultValue) {
    const std::int32_t value = APPREGREADINT(name);
    return APPREGISOK() ? value : defaultValue;
}

std::uint32_t APPREGREADWORD(std::string_view name) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->GETWORD(AppRegistryKey(), name) : 0;
}

std::uint32_t APPREGGETWORD(std::string_view name, std::uint32_t defaultValue) {
    const std::uint32_t value = APPREGREADWORD(name);
    return APPREGISOK() ? value : defaultValue;
}

// The cast keeps the low 16 bits: 70000 gives 4464 and -1 gives 65535.
std::uint16_t APPREGREADINTW(std::string_view name) { return static_cast<std::uint16_t>(APPREGREADINT(name)); }

std::uint16_t APPREGREADWORDW(std::string_view name) { return static_cast<std::uint16_t>(APPREGREADWORD(name)); }

std::uint16_t APPREGGETWORDW(std::string_view name, std::uint16_t defaultValue) {
    const std::uint16_t value = APPREGREADWORDW(name);
    return APPREGISOK() ? value : defaultValue;
}

std::int32_t APPREGWRITESTRING(std::string_view name, std::string_view value) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->WRITESTRING(AppRegistryKey(), name, value) : 0;
}

std::int32_t APPREGWRITEINT(std::string_view name, std::int32_t value) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->WRITEINT(AppRegistryKey(), name, value) : 0;
}

std::int32_t APPREGWRITEWORD(std::string_view name, std::uint32_t value) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->WRITEWORD(AppRegistryKey(), name, value) : 0;
}

bool APPREGISOK() { return APPREGLASTERROR() == 0; }

std::int32_t APPREGLASTERROR() { return OREGISTRYHKCU ? OREGISTRYHKCU->LASTERROR() : 0; }

}  // namespace brinsolate
