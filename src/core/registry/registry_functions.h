// The framework's road to the application's key:
// HKEY_CURRENT_USER\Software\Morvek\<APPLICATIONNAMEGET()>\<section>.
// Every function works through the one global registry object, so
// QZREGLASTERROR and QZREGSUCCESS report the last registry operation of anyone.
// Without a registry object nothing touches the registry: readers answer 0 or
// the empty text and QZREGSUCCESS() stays TRUE.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brinsolate {

class CLASS_HKCU;
class CLASS_HKLM;

// Created by the application object; the start-up replaces the HKCU one.
extern std::unique_ptr<CLASS_HKCU> OREGISTRYHKCU;
extern std::unique_ptr<CLASS_HKLM> OREGISTRYHKLM;

std::string QZREGGETSTRING(std::string_view section, std::string_view valueName);
std::string QZREGGETSTRINGEX(std::string_view section, std::string_view valueName, std::string_view defaultValue);
std::int32_t QZREGGETINT(std::string_view section, std::string_view valueName);
std::int32_t QZREGGETINTEX(std::string_view section, std::string_view valueName, std::int32_t defaultValue);
std::uint32_t QZREGGETDWORD(std::string_view section, std::string_view valueName);
std::uint32_t QZREGGETDWORDEX(std::string_view section, std::string_view valueName, std::uint32_t defaultValue);
std::uint16_t QZREGGETWORD(std::string_view section, std::string_view valueName);
std::uint16_t QZREGGETWORDEX(std::string_view section, std::string_view valueName, std::uint16_t defaultValue);

std::int32_t QZREGWRITESTRING(std::string_view section, std::string_view valueName, std::string_view value);
std::int32_t QZREGWRITEINT(std::string_view section, std::string_view valueName, std::int32_t value);
std::int32_t QZREGWRITEDWORD(std::string_view section, std::string_view valueName, std::uint32_t value);
std::int32_t QZREGWRITEWORD(std::string_view section, std::string_view valueName, std::uint16_t value);

std::int32_t QZREGCREATEKEY(std::string_view section);
// The names of the section's subkeys; none without a registry object.
std::vector<std::string> RegistrySectionSubkeys(std::string_view section);
// Removes the section with all its subkeys and values.
std::int32_t QZREGDELETEKEY(std::string_view section);

// TRUE when the value exists as a REG_DWORD: the number reads answer 0 with
// success for a value of another type, which a caller keeping its own start
// value must tell from a stored 0.
bool RegistryValueIsDword(std::string_view section, std::string_view valueName);

std::int32_t QZREGLASTERROR();
bool QZREGSUCCESS();

}  // namespace brinsolate
