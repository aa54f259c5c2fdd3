// The computer clock and file times: local and universal dates and times,
// and setting the clock with the privilege it needs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/value.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

// {local date, "hh:mm:ss"} of a file time.
Array VOUTC2DATETIME(const FILETIME& pFileTime);
// Enables or disables a privilege of the process; TRUE when that worked.
bool VOPRIVILEGE(const std::string& cPrivilege, bool lEnable);
// "hh:mm:ss" in universal time of a local time of today.
std::string VOLOCALTIME2UTC(const std::string& cTime);
// Sets the computer clock to the local date and time; FALSE when the
// privilege cannot be had or the clock refuses the time, with the reason in
// GetLastError.
bool VOSETSYSTEMDATETIME(Date dDate, const std::string& cTime);

// The last step of VOSETSYSTEMDATETIME: hands Windows the universal time
// with the system-time privilege held. Tests replace it: Wine run as root
// would set the machine's own clock. An empty function puts the real one back.
using UniversalClockSetter = std::function<bool(const SYSTEMTIME& universal)>;
void SetUniversalClockSetter(UniversalClockSetter setter);

// The universal date and time of the local dDate and "hh:mm:ss" under the
// rules of `zone`; nothing for a date the clock cannot hold.
std::optional<SYSTEMTIME> UniversalClockOf(Date dDate, const std::string& cTime, const TIME_ZONE_INFORMATION& zone);

}  // namespace brinsolate
