/*
 * Checks conversions between local and universal time under given zone rules. UniversalClockOf
 * turns a date and a time text into a universal SYSTEMTIME, or into none. VOUTC2DATETIME turns a
 * file time into a local date and a time text. Text prints a result so the cases compare as
 * strings.
 */
#include "core/system/system_clock.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/system/zone_time.h"

namespace brinsolate {
namespace {

// A zone seven hours ahead of universal time without daylight saving.
TIME_ZONE_INFORMATION FixedZone(LONG bias) {
    TIME_ZONE_INFORMATION zone = {};
    // Universal time is local time plus the bias in minutes, so -420 means seven hours ahead and
    // 300 means five hours behind; zeroed dates mean no daylight saving.
    zone.Bias = bias;
    return zone;
}

// Central European rules: one hour ahead, two in summer (last Sunday of
// March 02:00 to last Sunday of October 03:00).
TIME_ZONE_INFORMATION CentralEuropeanZone() {
    TIME_ZONE_INFORMATION zone = {};
    zone.Bias = -60;
    // A zero year with day 5 means the last given weekday of the month, with weekday 0 being
    // Sunday: here the last Sunday of October at 03:00.
    zone.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
    zone.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
    // Added to Bias in summer, giving -120 minutes.
    zone.DaylightBias = -60;
    return zone;
}

std::string Text(const std::optional<SYSTEMTIME>& time) {
    if (!time) return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%04u%02u%02u %02u:%02u:%02u", time->wYear, time->wMonth, time->wDay, time->wHour,
                  time->wMinute, time->wSecond);
    return text;
}

TEST(SystemClock, LocalToUniversalWithTheZonesRulesOnThatDay) {
    const Date april4 = Date::FromYMD(2024, 4, 4);
    const struct {
        TIME_ZONE_INFORMATION zone;
        Date date;
        const char* time;
        const char* universal;
    } cases[] = {
        {FixedZone(-420), april4, "08:00:00", "20240404 01:00:00"},
        {FixedZone(-420), april4, "00:30:00", "20240403 17:30:00"},
        {FixedZone(-420), april4, "03:00:00", "20240403 20:00:00"},
        {FixedZone(300), Date::FromYMD(2024, 12, 31), "22:15:30", "20250101 03:15:30"},
        {CentralEuropeanZone(), Date::FromYMD(2024, 1, 15), "12:00:00", "20240115 11:00:00"},
        {CentralEuropeanZone(), Date::FromYMD(2024, 7, 15), "12:00:00", "20240715 10:00:00"},
    };
    // Traced: 00:30 at seven hours ahead is 17:30 the day before, and 22:15:30 on 31 December at
    // five hours behind is 03:15:30 in the new year.
    for (const auto& c : cases) {
        EXPECT_EQ(Text(UniversalClockOf(c.date, c.time, c.zone)), c.universal) << c.time;
    }
    // An empty Date gives no result.
    EXPECT_EQ(Text(UniversalClockOf(Date(), "08:00:00", FixedZone(0))), "none");
}

TEST(SystemClock, FileTimesReadAsLocalDateAndTime) {
    SYSTEMTIME universal = {2024, 4, 4, 4, 1, 2, 3, 0};
    FILETIME fileTime;
    ASSERT_TRUE(::SystemTimeToFileTime(&universal, &fileTime));
    SYSTEMTIME local;
    // The expectation is derived through UniversalToLocal with ZoneRulesOfYear(2024) rather than
    // written out.
    ASSERT_TRUE(UniversalToLocal(universal, ZoneRulesOfYear(2024), local));
    const Array dateTime = VOUTC2DATETIME(fileTime);
    ASSERT_EQ(dateTime.Size(), 2u);
    EXPECT_EQ(dateTime[0].AsDate(), Date::FromYMD(local.wYear, local.wMonth, local.wDay));
    char expected[16];
    std::snprintf(expected, sizeof expected, "%02u:%02u:%02u", local.wHour, local.wMinute, local.wSecond);
    EXPECT_EQ(dateTime[1].AsString(), expected);
}

TEST(SystemClock, UnknownPrivilegeIsRefused) { EXPECT_FALSE(VOPRIVILEGE("SeNoSuchPrivilege", true)); }

}  // namespace
}  // namespace brinsolate
