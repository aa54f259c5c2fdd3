// Local time <-> universal time with the time-zone rules in force on the day
// in question (daylight saving included), not the bias of today.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

// The computer's time zone with the rules of `year`.
TIME_ZONE_INFORMATION ZoneRulesOfYear(int year);
// FALSE when the time cannot be converted (an invalid date or time).
bool LocalToUniversal(const SYSTEMTIME& local, const TIME_ZONE_INFORMATION& zone, SYSTEMTIME& universal);
bool UniversalToLocal(const SYSTEMTIME& universal, const TIME_ZONE_INFORMATION& zone, SYSTEMTIME& local);

}  // namespace brinsolate
