/*
 * Reads the clocks a request is aged by and tells the seconds between two readings: the monotonic
 * clock alone when both readings have it, else the UTC and server clocks together, else whichever
 * one read both, else the local clock.
 */
#include "link/server/clock_readings.h"

#include <algorithm>

#include "platform/runtime/services.h"

namespace brinsolate {

ClockReadings ClocksNow(std::optional<long long> serverMinutes, std::int64_t monotonic) {
    return {Services().UtcSeconds(), serverMinutes, monotonic, LocalSeconds(Services().Now())};
}

Elapsed ElapsedBetween(const ClockReadings& from, const ClockReadings& to) {
    if (from.monotonic && to.monotonic) {
        const std::int64_t seconds = *to.monotonic - *from.monotonic;
        return {seconds, seconds, true};
    }
    const bool utc = from.utc && to.utc;
    const bool server = from.serverMinutes && to.serverMinutes;
    const std::int64_t onUtc = utc ? *to.utc - *from.utc : 0;
    const std::int64_t onServer = server ? (*to.serverMinutes - *from.serverMinutes) * 60 : 0;
    // UTC telling 300 and the server 4 minutes (240) gives least 240 and most 300; a clock set
    // meanwhile shows only as that gap.
    if (utc && server) return {std::min(onUtc, onServer), std::max(onUtc, onServer), true};
    if (utc) return {onUtc, onUtc, false};
    if (server) return {onServer, onServer, false};
    const std::int64_t onLocal = to.local - from.local;
    return {onLocal, onLocal, false};
}

std::int64_t LocalSeconds(const LocalTime& time) {
    // An empty date counts as day zero, so only the time of day adds seconds.
    const std::int64_t days = time.date.IsEmpty() ? 0 : time.date.DaysSince(Date::FromYMD(1970, 1, 1));
    return days * 86400 + time.hour * 3600 + time.minute * 60 + time.second;
}

}  // namespace brinsolate
