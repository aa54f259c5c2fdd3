// The server's clock as its pages write it: the date as YYYYMMDD and the
// hour hh, then the minutes mm and the seconds ss when it gives them
// ("2024013109", "202401310930", "20240131093015"). The one rule for every
// reader of that clock: the login keeps its date and hour, the search for a
// booking whose answer was lost counts its minutes.
#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/date.h"

namespace brinsolate {

struct ServerClock {
    Date day;
    int hour = 0;
    int minute = 0;  // 0 when the clock gives none: the hour's first minute
};

// The clock a text is made of; nothing for any other text (a blank or
// letter among the digits, a wrong date or time, another length).
std::optional<ServerClock> ReadServerClock(std::string_view text);

// Minutes since 1970-01-01 00:00 on that clock.
long long ClockMinutes(const ServerClock& clock);

}  // namespace brinsolate
