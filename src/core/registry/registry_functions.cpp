/*
 * Gives section-based access to the application's values below the current user's root. Each
 * reader and writer builds the path with SectionPath and passes it to the global HKCU registry
 * object; when that object is absent, readers answer 0 or the empty text and writers answer 0. The
 * EX readers read first and then ask QZREGSUCCESS, which reports the LASTERROR that this read left
 * on the shared object. RegistryValueIsDword opens the key through the Win32 API itself, so it
 * does not change that LASTERROR.
 */
#include "core/registry/registry_functions.h"

#include "core/registry/registry.h"
#include "core/settings/global_settings.h"
#include "platform/win32/handles.h"

namespace brinsolate {

std::unique_ptr<CLASS_HKCU> OREGISTRYHKCU;
std::unique_ptr<CLASS_HKLM> OREGISTRYHKLM;

namespace {

// The section is appended unchanged after the application name: with name "ABC" and section
// "Win\Main" the path ends in "\ABC\Win\Main".
std::string SectionPath(std::string_view section) {
    return "Software\\Morvek\\" + APPLICATIONNAMEGET() + "\\" + std::string(section);
}

}  // namespace

std::string QZREGGETSTRING(std::string_view section, std::string_view valueName) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->GETSTRING(SectionPath(section), valueName) : std::string();
}

std::string QZREGGETSTRINGEX(std::string_view section, std::string_view valueName, std::string_view defaultValue) {
    // The read must come first, because QZREGSUCCESS reports the last operation on the shared
    // object. Without a registry object, LASTERROR counts as 0, so the empty text is answered and
    // the default is not.
    std::string value = QZREGGETSTRING(section, valueName);
    return QZREGSUCCESS() ? value : std::string(defaultValue);
}

std::int32_t QZREGGETINT(std::string_view section, std::string_view valueName) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->GETINT(SectionPath(section), valueName) : 0;
}

std::int32_t QZREGGETINTEX(std::string_view section, std::string_view valueName, std::int32_t defaultValue) {
    const std::int32_t value = QZREGGETINT(section, valueName);
    return QZREGSUCCESS() ? value : defaultValue;
}

std::uint32_t QZREGGETDWORD(std::string_view section, std::string_view valueName) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->GETWORD(SectionPath(section), valueName) : 0;
}

std::uint32_t QZREGGETDWORDEX(std::string_view section, std::string_view valueName, std::uint32_t defaultValue) {
    const std::uint32_t value = QZREGGETDWORD(section, valueName);
    return QZREGSUCCESS() ? value : defaultValue;
}

bool RegistryValueIsDword(std::string_view section, std::string_view valueName) {
    if (!OREGISTRYHKCU) return false;
    RegistryKey key;
    // BUILD_FULL_SUBKEY resolves the path the same way the object's own reads do. The key is
    // opened for querying only.
    if (::RegOpenKeyExA(OREGISTRYHKCU->KEY(), OREGISTRYHKCU->BUILD_FULL_SUBKEY(SectionPath(section)).c_str(), 0,
                        KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS)
        return false;
    DWORD type = REG_NONE;
    // A null data pointer asks only for the type. A missing value or a missing key answers false,
    // as does any type other than REG_DWORD.
    return ::RegQueryValueExA(key.get(), std::string(valueName).c_str(), nullptr, &type, nullptr, nullptr) ==
               ERROR_SUCCESS &&
           type == REG_DWORD;
}

std::uint16_t QZREGGETWORD(std::string_view section, std::string_view valueName) {
    // The stored DWORD is cut to its low 16 bits: 70000 reads as 4464.
    return static_cast<std::uint16_t>(QZREGGETDWORD(section, valueName));
}

std::uint16_t QZREGGETWORDEX(std::string_view section, std::string_view valueName, std::uint16_t defaultValue) {
    // The default is widened to 32 bits and cut back again, so it returns unchanged when the read
    // fails.
    return static_cast<std::uint16_t>(QZREGGETDWORDEX(section, valueName, defaultValue));
}

std::int32_t QZREGWRITESTRING(std::string_view section, std::string_view valueName, std::string_view value) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->WRITESTRING(SectionPath(section), valueName, value) : 0;
}

std::int32_t QZREGWRITEINT(std::string_view section, std::string_view valueName, std::int32_t value) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->WRITEINT(SectionPath(section), valueName, value) : 0;
}

std::int32_t QZREGWRITEDWORD(std::string_view section, std::string_view valueName, std::uint32_t value) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->WRITEWORD(SectionPath(section), valueName, value) : 0;
}

std::int32_t QZREGWRITEWORD(std::string_view section, std::string_view valueName, std::uint16_t value) {
    // The 16-bit value is widened and stored as a full DWORD, so QZREGGETDWORD reads it back with
    // the same number.
    return QZREGWRITEDWORD(section, valueName, value);
}

std::int32_t QZREGCREATEKEY(std::string_view section) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->CREATEKEY(SectionPath(section)) : 0;
}

std::vector<std::string> RegistrySectionSubkeys(std::string_view section) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->GET_SUBKEY_VALUENAMES(SectionPath(section)) : std::vector<std::string>();
}

std::int32_t QZREGDELETEKEY(std::string_view section) {
    return OREGISTRYHKCU ? OREGISTRYHKCU->DELETESUBKEY(SectionPath(section)) : 0;
}

std::int32_t QZREGLASTERROR() { return OREGISTRYHKCU ? OREGISTRYHKCU->LASTERROR() : 0; }

// Success means the last registry operation by any caller ended with ERROR_SUCCESS, which is 0.
bool QZREGSUCCESS() { return QZREGLASTERROR() == 0; }

}  // namespace brinsolate
