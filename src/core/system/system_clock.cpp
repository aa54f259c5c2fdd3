/*
 * Converts between file times, local dates with "hh:mm:ss" texts and universal SYSTEMTIME values,
 * using the zone rules of the year involved. Local-to-universal conversion runs SecondsOfDay, then
 * LocalClock, then LocalToUniversal inside UniversalClockOf, which VOLOCALTIME2UTC and
 * VOSETSYSTEMDATETIME share. Setting the clock hands the universal time to an installed setter, or
 * else to SetClockWithPrivilege, which holds the system-time privilege for just the one
 * SetSystemTime call. The installed setter lives in a function-local static that all callers
 * share.
 */
#include "core/system/system_clock.h"

#include <cstdio>
#include <cstdlib>

#include "core/helpers/date_parts.h"
#include "core/system/zone_time.h"
#include "platform/runtime/services.h"
#include "platform/win32/handles.h"

namespace brinsolate {

namespace {

constexpr int64_t kTicksPerSecond = 10000000;  // FILETIME counts 100 ns

std::string TimeText(const SYSTEMTIME& time) {
    char text[16];
    // Each field is zero-padded; for example, 9:05:03 gives "09:05:03".
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", time.wHour, time.wMinute, time.wSecond);
    return text;
}

// Reads two characters from `at` as a decimal number. A position past the end gives 0, and strtol
// stops at the first non-digit, so "7:" reads as 7.
int Field(const std::string& text, size_t at) {
    return at < text.size() ? static_cast<int>(std::strtol(text.substr(at, 2).c_str(), nullptr, 10)) : 0;
}

// Seconds since midnight of "hh:mm:ss".
int64_t SecondsOfDay(const std::string& cTime) {
    // For example, "01:02:03" gives 3600 + 120 + 3 = 3723; the fixed offsets 0, 3 and 6 expect
    // two-digit fields.
    return Field(cTime, 0) * 3600LL + Field(cTime, 3) * 60LL + Field(cTime, 6);
}

// The local date at midnight plus a number of seconds, which may run into
// the next or the previous day.
std::optional<SYSTEMTIME> LocalClock(Date dDate, int64_t seconds) {
    SYSTEMTIME midnight = {};
    midnight.wYear = static_cast<WORD>(TCYEAR(dDate));
    midnight.wMonth = static_cast<WORD>(TCMONTH(dDate));
    midnight.wDay = static_cast<WORD>(TCDAY(dDate));
    FILETIME start;
    // An empty date, or one that SystemTimeToFileTime rejects, gives nothing.
    if (dDate.IsEmpty() || !::SystemTimeToFileTime(&midnight, &start)) return std::nullopt;
    ULARGE_INTEGER ticks;
    ticks.LowPart = start.dwLowDateTime;
    ticks.HighPart = start.dwHighDateTime;
    // Negative seconds, converted into the unsigned sum, move the moment back, and seconds of
    // 86400 or more run into the next day. For example, 90000 s lands at 01:00:00 on the next day.
    ticks.QuadPart += seconds * kTicksPerSecond;
    const FILETIME moment{ticks.LowPart, ticks.HighPart};
    SYSTEMTIME local;
    if (!::FileTimeToSystemTime(&moment, &local)) return std::nullopt;
    return local;
}

}  // namespace

Array VOUTC2DATETIME(const FILETIME& pFileTime) {
    SYSTEMTIME universal;
    SYSTEMTIME local;
    if (!::FileTimeToSystemTime(&pFileTime, &universal) ||
        !UniversalToLocal(universal, ZoneRulesOfYear(universal.wYear), local)) {
        // A failed conversion answers an empty Date with a midnight text instead of nothing.
        return Array{Value(Date()), Value("00:00:00")};
    }
    return Array{Value(VONTOD(local.wYear, local.wMonth, local.wDay)), Value(TimeText(local))};
}

bool VOPRIVILEGE(const std::string& cPrivilege, bool lEnable) {
    KernelHandle token;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.put())) return false;
    TOKEN_PRIVILEGES change = {};
    change.PrivilegeCount = 1;
    // Attributes of 0 disable the privilege.
    change.Privileges[0].Attributes = lEnable ? SE_PRIVILEGE_ENABLED : 0;
    bool adjusted = false;
    // AdjustTokenPrivileges can report success without assigning the privilege, so the last error
    // is cleared before the call and read after it.
    if (::LookupPrivilegeValueA(nullptr, cPrivilege.c_str(), &change.Privileges[0].Luid)) {
        ::SetLastError(ERROR_SUCCESS);
        ::AdjustTokenPrivileges(token.get(), FALSE, &change, 0, nullptr, nullptr);
        adjusted = ::GetLastError() == ERROR_SUCCESS;  // ERROR_NOT_ALL_ASSIGNED counts as failure
    }
    return adjusted;
}

std::optional<SYSTEMTIME> UniversalClockOf(Date dDate, const std::string& cTime, const TIME_ZONE_INFORMATION& zone) {
    const std::optional<SYSTEMTIME> local = LocalClock(dDate, SecondsOfDay(cTime));
    SYSTEMTIME universal;
    if (!local || !LocalToUniversal(*local, zone, universal)) return std::nullopt;
    // Milliseconds are dropped because the text carries whole seconds only.
    universal.wMilliseconds = 0;
    return universal;
}

std::string VOLOCALTIME2UTC(const std::string& cTime) {
    const Date today = Services().Now().date;
    // The date is today's from Services().Now(), and the zone rules are those of the current year.
    const std::optional<SYSTEMTIME> universal = UniversalClockOf(today, cTime, ZoneRulesOfYear(TCYEAR(today)));
    return universal ? TimeText(*universal) : std::string();
}

namespace {

bool SetClockWithPrivilege(const SYSTEMTIME& universal) {
    if (!VOPRIVILEGE(SE_SYSTEMTIME_NAME, true)) return false;
    const bool set = ::SetSystemTime(&universal) != FALSE;
    // The error is read straight after SetSystemTime, before the VOPRIVILEGE calls can overwrite
    // it.
    const DWORD reason = ::GetLastError();
    VOPRIVILEGE(SE_SYSTEMTIME_NAME, false);
    ::SetLastError(reason);  // the caller reports why the clock refused, not the privilege's last word
    return set;
}

UniversalClockSetter& ClockSetter() {
    // Empty until SetUniversalClockSetter installs a function.
    static UniversalClockSetter setter;
    return setter;
}

}  // namespace

void SetUniversalClockSetter(UniversalClockSetter setter) { ClockSetter() = std::move(setter); }

bool VOSETSYSTEMDATETIME(Date dDate, const std::string& cTime) {
    const std::optional<SYSTEMTIME> universal = UniversalClockOf(dDate, cTime, ZoneRulesOfYear(TCYEAR(dDate)));
    if (!universal) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return ClockSetter() ? ClockSetter()(*universal) : SetClockWithPrivilege(*universal);
}

}  // namespace brinsolate
