/*
 * Reads the server's date-and-hour text into a ServerClock and turns it into minutes since 1970. A
 * reading is carried forward on the monotonic clock, so within the hour no new read is needed.
 */
#include "link/server/server_clock.h"

#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

constexpr size_t kDateDigits = 8;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The two digits at `at` as a number below `limit`; nothing otherwise.
std::optional<int> TwoDigitsBelow(std::string_view text, size_t at, int limit) {
    if (text.size() < at + 2 || !IsDigit(text[at]) || !IsDigit(text[at + 1])) return std::nullopt;
    const int number = (text[at] - '0') * 10 + (text[at + 1] - '0');
    return number < limit ? std::optional<int>(number) : std::nullopt;
}

// The number the two characters at `at` begin with, 0 when they begin with none.
int LeadingNumber(std::string_view text, size_t at) {
    int number = 0;
    // Reads at most two digits: "7x" gives 7 and "x7" gives 0.
    for (size_t i = at; i < text.size() && i < at + 2 && IsDigit(text[i]); ++i) number = number * 10 + (text[i] - '0');
    return number;
}

}  // namespace

std::optional<ServerClock> ReadServerClock(std::string_view text) {
    if (text.size() < kDateDigits) return std::nullopt;
    ServerClock clock;
    clock.day = DateFromDigits(text.substr(0, kDateDigits));
    if (clock.day.IsEmpty()) return std::nullopt;
    clock.hour = LeadingNumber(text, kDateDigits);
    // Minutes are read only when the hour stands as two digits below 24. "2024013109" gives hour 9
    // and no minute; "202401310930" gives minute 30.
    if (TwoDigitsBelow(text, kDateDigits, 24)) clock.minute = TwoDigitsBelow(text, kDateDigits + 2, 60);
    if (clock.minute) clock.second = TwoDigitsBelow(text, kDateDigits + 4, 60);
    return clock;
}

std::optional<long long> ClockMinutes(const ServerClock& clock) {
    if (!clock.minute) return std::nullopt;
    // 1970-01-02 09:30 gives 1 × 1440 + 570 = 2010.
    return clock.day.DaysSince(Date::FromYMD(1970, 1, 1)) * 1440LL + clock.hour * 60 + *clock.minute;
}

void CarriedServerClock::Take(const ServerClock& clock, Seconds now) {
    const std::optional<long long> minutes = ClockMinutes(clock);
    seconds_ = minutes ? std::optional(*minutes * 60 + clock.second.value_or(0)) : std::nullopt;
    // takenAt_ is set even when there are no minutes. Such a server then stays fresh, and gives no
    // minutes, until the hour is out.
    takenAt_ = now;
}

bool CarriedServerClock::FreshAt(Seconds now) const {
    return takenAt_ && now >= *takenAt_ && now - *takenAt_ <= kFreshSeconds;
}

std::optional<long long> CarriedServerClock::MinutesAt(Seconds now) const {
    if (!seconds_ || !FreshAt(now)) return std::nullopt;
    // A clock taken at 09:30:45 and asked 20 s later gives 09:31.
    return (*seconds_ + now - *takenAt_) / 60;
}

}  // namespace brinsolate
