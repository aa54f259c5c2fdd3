// What the table functions need of the core services: the error box, the
// call-stack text, the file checks, the file erase and the program end.
// The box and the program end are the core's BOXERROR and VOQUIT; its
// CALLSTACK, VOFILE, VOFILESIZE and VOFERASE are not on main yet, so these
// stand in for them, and this file is the one place to point at them.
#pragma once

#include <cstdint>
#include <string>

namespace brinsolate {

class VOBJECT;

namespace table_services {

void ErrorBox(VOBJECT* owner, const std::string& text);
// The routines active now, innermost first, from `skip` levels out.
std::string CallStack(uint16_t skip);
bool FileExists(const std::string& path);
int64_t FileSize(const std::string& path);  // 0 when missing
// TRUE when the file is gone afterwards; an error box and FALSE otherwise.
bool EraseFile(VOBJECT* owner, const std::string& path);
// The text of the operating system's error number.
std::string OsErrorText(int osError);
[[noreturn]] void Quit();

}  // namespace table_services
}  // namespace brinsolate
