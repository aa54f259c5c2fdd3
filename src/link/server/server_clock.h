// The server's clock as its pages write it: the first 8 characters are the
// date YYYYMMDD and characters 9-10 the hour; the minutes follow when the
// page gives them ("2024013109", "202401310930", "20240131093015"). The one
// rule for every reader of that clock: the login keeps its date and hour,
// the search for a booking whose answer was lost counts its minutes.
#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/date.h"

namespace brinsolate {

struct ServerClock {
    Date day;
    int hour = 0;
    // Only when the hour and the minutes stand there as two digits each, in range.
    std::optional<int> minute;
};

// The clock a text begins with; nothing only when its first 8 characters
// are no date. The hour is the number characters 9-10 begin with (0 when
// they hold none); what follows the minutes is not read.
std::optional<ServerClock> ReadServerClock(std::string_view text);

// Minutes since 1970-01-01 00:00 on that clock; nothing when it gives no minutes.
std::optional<long long> ClockMinutes(const ServerClock& clock);

}  // namespace brinsolate
