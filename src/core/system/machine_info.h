// The computer's name, the running Windows, its folder, drive serials and
// network adapters, as the error report and the support pages show them.
#pragma once

#include <string>

#include "platform/runtime/value.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

// dwPlatformId of the running Windows (2 = NT family); 0 when not known.
int VOGETOSPLATFORM();
std::string VOGETCOMPUTERNAME();
std::string VOGETWINDOWSDIR();
// Eight hexadecimal digits of the volume serial; "" when 0 or unreadable.
// "" = current drive, "D" and "D:" = that drive's root, else the path given.
std::string VOGETDRIVESERIAL(const std::string& cDrive);
std::string VOGETWINDOWSVER();
// The text VOGETWINDOWSVER gives for a version record; nullptr stands for a
// failed question.
std::string WindowsVersionText(const OSVERSIONINFOA* version);
// One row per adapter: {name, description, "00.1A.2B.3C.4D.5E", {ip, ...}}.
Array VOGETMACADDRESSES();
// The rows of VOGETMACADDRESSES for an adapter list as Windows gives it.
Array AdapterRows(const IP_ADAPTER_INFO* first);

}  // namespace brinsolate
