// The program's own values directly under its registry key,
// HKEY_CURRENT_USER\Software\Morvek\Brinsolate: "WebCode" (through
// web_code.h only), "Lokasi" (the server address) and "KodeCabang" (the
// branch id). Everything goes through the one registry object OREGISTRYHKCU.
//
//   std::string address = APPREGGETSTRING("Lokasi", "");
//   APPREGWRITEINT("KodeCabang", 2);
//
// The key is the application's: "Software\Morvek\" + APPLICATIONNAMEGET().
// The program's name is BRINSOLATE, and registry names ignore letter case,
// so that is the key above; tests, which set a name of their own, never
// touch the program's values.
//
// A read with a default answers the default when the registry reported an
// error (no key, no value); a value of another type reads as "" or 0. No
// function shows a message; without a registry object readers answer "" or
// 0, writers 0, and APPREGISOK() TRUE.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brinsolate {

// "Software\Morvek\" + the application name.
std::string AppRegistryKey();

// The REG_SZ text without trailing blanks; "" when missing or of another type.
std::string APPREGREADSTRING(std::string_view name);
std::string APPREGGETSTRING(std::string_view name, std::string_view defaultValue);
// The REG_DWORD number; 0 when missing or of another type.
std::int32_t APPREGREADINT(std::string_view name);
std::int32_t APPREGGETINT(std::string_view name, std::int32_t defaultValue);
std::uint32_t APPREGREADWORD(std::string_view name);
std::uint32_t APPREGGETWORD(std::string_view name, std::uint32_t defaultValue);
// The readings above cut to their low 16 bits.
std::uint16_t APPREGREADINTW(std::string_view name);
std::uint16_t APPREGREADWORDW(std::string_view name);
std::uint16_t APPREGGETWORDW(std::string_view name, std::uint16_t defaultValue);

// Writers create the key when it is missing and answer the Windows result
// (0 = success). Texts are cut to 2046 characters.
std::int32_t APPREGWRITESTRING(std::string_view name, std::string_view value);
std::int32_t APPREGWRITEINT(std::string_view name, std::int32_t value);
std::int32_t APPREGWRITEWORD(std::string_view name, std::uint32_t value);

// TRUE when the last registry operation succeeded.
bool APPREGISOK();
// The Windows result of the last registry operation; 0 without registry object.
std::int32_t APPREGLASTERROR();

}  // namespace brinsolate
