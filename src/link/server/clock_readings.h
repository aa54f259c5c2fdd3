// The clocks a request sent once is aged by (sent_requests.h), and the one
// rule that tells the time between two moments from them. Each clock may
// have been set back or on between two readings, which shows only as their
// disagreement; this run's monotonic clock is never set.
#pragma once

#include <cstdint>
#include <optional>

namespace brinsolate {

struct LocalTime;

// A moment on the clocks a request's age is told by.
struct ClockReadings {
    // This computer's UTC clock (UtcSeconds), which no daylight-saving or
    // time-zone change moves; none in a record an earlier version kept.
    std::optional<std::int64_t> utc{};
    std::optional<long long> serverMinutes{};  // the server's, as last read and carried (ClockMinutes), when they read
    std::optional<std::int64_t> monotonic{};   // this run's monotonic clock (PageLink::MonotonicSeconds)
    // This computer's local clock (LocalSeconds): what the operator's boxes
    // name, and the age of a record an earlier version kept without the
    // server's time.
    std::int64_t local = 0;
};

// The clocks now: this computer's, the server's minutes `serverMinutes`
// (ServerMinutesNow) and this run's monotonic clock at `monotonic`.
ClockReadings ClocksNow(std::optional<long long> serverMinutes, std::int64_t monotonic);

// The seconds from one moment to another as the clocks that read both tell
// them. This run's monotonic clock, when it read both, tells them alone: no
// setting of a clock moves it. Else this computer's UTC clock and the
// server's (in whole minutes) each tell theirs, and either may have been set
// back or on meanwhile: the least and the most of what they tell. With one
// of them alone, or neither (this computer's local clock then), the time is
// not sure.
struct Elapsed {
    std::int64_t least = 0;
    std::int64_t most = 0;
    // Told by the monotonic clock, or by the server's and this computer's
    // together: a clock set meanwhile shows as their disagreement.
    bool sure = false;
};
Elapsed ElapsedBetween(const ClockReadings& from, const ClockReadings& to);

// Seconds since 1970 of a moment on this computer's local clock.
std::int64_t LocalSeconds(const LocalTime& time);

}  // namespace brinsolate
