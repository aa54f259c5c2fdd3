// Listing a folder: one row of eleven elements per entry.
//   1 name, 2 size in bytes, 3-4 last write (local date, "hh:mm:ss"),
//   5 attribute letters, 6-7 last access, 8-9 creation, 10 short (8.3) name
//   (the name when there is none), 11 attribute bits.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

// The rows of every entry matching cMask whose attributes nAttributes allows
// (see VODIRISVALIDFILEATTRIB), in the file system's order; empty when none.
Array VODIR(const std::string& cMask, uint32_t nAttributes);
Array VODIRFINDDATACONVERT(const WIN32_FIND_DATAA& pFindData);
// One letter per attribute set, in the order C O T A D S H R.
std::string VODIRATTRIBUTE2STRING(uint32_t nAttributes);
// FALSE when the entry is a folder, system, hidden, compressed, reparse-point
// or temporary entry and nWanted does not ask for that attribute.
bool VODIRISVALIDFILEATTRIB(uint32_t nWanted, uint32_t nAttributes);
// Appends element nColumn of every plain file's row to aList; answers aList.
Array ADDDIRECTORY(Array aList, const std::string& cMask, int nColumn);

}  // namespace brinsolate
