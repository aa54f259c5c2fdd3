// Whether files and folders exist, a file's size and its last-write time.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/object.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

// TRUE for an existing file, and for a folder that carries any attribute
// besides the directory bit; trailing blanks of the path are ignored.
bool VOFILE(const std::string& cPath);
// Whether the folder exists; trailing blanks and one closing "\" are ignored.
bool DIREXIST(const std::string& cDir);
// Size in bytes of the first file matching cFile (wildcards allowed, hidden
// files included); 0 when none matches.
int64_t VOFILESIZE(const std::string& cFile);
// {date, hour * 10000 + minute * 100 + second} of the file's last write, as
// the file system stores it (UTC). An error box and {0, 0} when the file
// cannot be opened.
Array VOFILEDATETIME(VOBJECT* oOwner, const std::string& cFile);
Array VOFILEDATETIMEEX(VOBJECT* oOwner, HANDLE hFile);

}  // namespace brinsolate
