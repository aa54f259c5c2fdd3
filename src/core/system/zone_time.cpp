/*
 * Thin wrappers that convert SYSTEMTIME values between local and universal time under a given
 * TIME_ZONE_INFORMATION, and fetch the computer zone's rules for a year.
 */
#include "core/system/zone_time.h"

namespace brinsolate {

TIME_ZONE_INFORMATION ZoneRulesOfYear(int year) {
    TIME_ZONE_INFORMATION zone = {};
    DYNAMIC_TIME_ZONE_INFORMATION dynamicZone = {};
    // If the dynamic zone or that year's rules cannot be read, the current rules from
    // GetTimeZoneInformation are used.
    if (::GetDynamicTimeZoneInformation(&dynamicZone) == TIME_ZONE_ID_INVALID ||
        !::GetTimeZoneInformationForYear(static_cast<USHORT>(year), &dynamicZone, &zone)) {
        ::GetTimeZoneInformation(&zone);
    }
    return zone;
}

bool LocalToUniversal(const SYSTEMTIME& local, const TIME_ZONE_INFORMATION& zone, SYSTEMTIME& universal) {
    return ::TzSpecificLocalTimeToSystemTime(&zone, &local, &universal) != FALSE;
}

bool UniversalToLocal(const SYSTEMTIME& universal, const TIME_ZONE_INFORMATION& zone, SYSTEMTIME& local) {
    return ::SystemTimeToTzSpecificLocalTime(&zone, &universal, &local) != FALSE;
}

}  // namespace brinsolate
