#include "link/server/server_clock.h"

#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

constexpr size_t kDateDigits = 8;

// The two digits at `at` as a number below `limit`; nothing otherwise.
std::optional<int> TwoDigitsBelow(std::string_view text, size_t at, int limit) {
    const char high = text[at];
    const char low = text[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') return std::nullopt;
    const int number = (high - '0') * 10 + (low - '0');
    return number < limit ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

std::optional<ServerClock> ReadServerClock(std::string_view text) {
    if (text.size() != kDateDigits + 2 && text.size() != kDateDigits + 4 && text.size() != kDateDigits + 6)
        return std::nullopt;
    ServerClock clock;
    clock.day = DateFromDigits(text.substr(0, kDateDigits));
    const std::optional<int> hour = TwoDigitsBelow(text, kDateDigits, 24);
    if (clock.day.IsEmpty() || !hour) return std::nullopt;
    clock.hour = *hour;
    if (text.size() > kDateDigits + 2) {
        const std::optional<int> minute = TwoDigitsBelow(text, kDateDigits + 2, 60);
        if (!minute) return std::nullopt;
        clock.minute = *minute;
    }
    if (text.size() > kDateDigits + 4 && !TwoDigitsBelow(text, kDateDigits + 4, 60)) return std::nullopt;
    return clock;
}

long long ClockMinutes(const ServerClock& clock) {
    return clock.day.DaysSince(Date::FromYMD(1970, 1, 1)) * 1440LL + clock.hour * 60 + clock.minute;
}

}  // namespace brinsolate
