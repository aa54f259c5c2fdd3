// The server's clock as its pages write it: the first 8 characters are the
// date YYYYMMDD and characters 9-10 the hour; the minutes follow when the
// page gives them ("2024013109", "202401310930", "20240131093015"). The one
// rule for every reader of that clock: the login keeps its date and hour,
// the requests sent once (sent_requests.h) count its minutes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/runtime/date.h"

namespace brinsolate {

struct ServerClock {
    Date day;
    int hour = 0;
    // Only when the hour and the minutes stand there as two digits each, in range.
    std::optional<int> minute;
    // Only when the minutes and the seconds stand there so too.
    std::optional<int> second;
};

// The clock a text begins with; nothing only when its first 8 characters
// are no date. The hour is the number characters 9-10 begin with (0 when
// they hold none); what follows the seconds is not read.
std::optional<ServerClock> ReadServerClock(std::string_view text);

// Minutes since 1970-01-01 00:00 on that clock; nothing when it gives no minutes.
std::optional<long long> ClockMinutes(const ServerClock& clock);

// The server's clock as last read, carried forward on this computer's
// monotonic clock: a step of the computer's own clock (a time sync at a
// restart) does not move it. It is fresh for an hour: a server whose clock
// was set meanwhile, or that gave no minutes, is read again after that.
class CarriedServerClock {
public:
    using Seconds = std::int64_t;  // on the monotonic clock
    static constexpr Seconds kFreshSeconds = 3600;

    // A clock read at `now`; one without minutes carries none.
    void Take(const ServerClock& clock, Seconds now);
    // TRUE when a clock was taken within kFreshSeconds before `now`.
    bool FreshAt(Seconds now) const;
    // The server's minutes at `now` while fresh; nothing when it gave none.
    std::optional<long long> MinutesAt(Seconds now) const;

private:
    std::optional<long long> seconds_;  // the server's clock when taken, to the second it gave
    std::optional<Seconds> takenAt_;
};

}  // namespace brinsolate
