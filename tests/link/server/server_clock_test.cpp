// The server's clock read by its one rule, natively: the first 8 characters
// as the date and characters 9-10 as the hour; minutes only when they stand
// there as digits, and a refusal only when the date does not read.
#include "link/server/server_clock.h"

#include <gtest/gtest.h>

namespace brinsolate {
namespace {

TEST(ServerClock, ReadsTheDateAndHourAndTheMinutesWhenTheyAreDigits) {
    const Date day = Date::FromYMD(2024, 1, 31);
    constexpr int kNone = -1;
    const struct {
        const char* text;
        bool read;
        int hour;
        int minute;  // kNone: no minutes to count
    } cases[] = {
        {"20240131093015", true, 9, 30},      {"202401310930", true, 9, 30},      {"20240131235959", true, 23, 59},
        {"2024013109", true, 9, kNone},       {"20240131", true, 0, kNone},  // the date alone
        {"202401310930\r\n", true, 9, 30},                                   // a line end after the digits
        {"20240131093015 WIB", true, 9, 30},                                 // a zone after them
        {"2024013109\r\n", true, 9, kNone},                                  // no minutes, a line end
        {"2024013109 30", true, 9, kNone},                                   // a blank where the minutes stand
        {"2024013109301", true, 9, 30},                                      // half a second
        {"202401310", true, 0, kNone},                                       // half an hour
        {"20240131 09:30", true, 0, kNone},    // the booking answer's form is not the clock's
        {"20240131243000", true, 24, kNone},   // an hour past the day: no minutes to count
        {"20240131096000", true, 9, kNone},    // no minute 60
        {"2024013109abcd", true, 9, kNone},    // letters after the hour
        {"20240231093000", false, 0, kNone},   // no 31 February
        {"x20240131093000", false, 0, kNone},  // anything before the date
        {"2024013", false, 0, kNone},         {"Not allowed !", false, 0, kNone}, {"", false, 0, kNone},
    };
    for (const auto& c : cases) {
        const std::optional<ServerClock> clock = ReadServerClock(c.text);
        ASSERT_EQ(clock.has_value(), c.read) << c.text;
        if (!clock) continue;
        EXPECT_EQ(clock->day, day) << c.text;
        EXPECT_EQ(clock->hour, c.hour) << c.text;
        EXPECT_EQ(clock->minute.value_or(kNone), c.minute) << c.text;
        EXPECT_EQ(ClockMinutes(*clock).has_value(), c.minute != kNone) << c.text;
    }
    const struct {
        const char* text;
        int second;  // kNone: no seconds
    } seconds[] = {{"20240131093015", 15},   {"20240131093059 WIB", 59}, {"202401310930", kNone},
                   {"2024013109301", kNone}, {"20240131093060", kNone},  {"2024013109xx15", kNone}};
    for (const auto& c : seconds) EXPECT_EQ(ReadServerClock(c.text)->second.value_or(kNone), c.second) << c.text;
}

TEST(ServerClock, CountsMinutesSince1970) {
    EXPECT_EQ(ClockMinutes({Date::FromYMD(1970, 1, 1), 0, 0, {}}), 0);
    EXPECT_EQ(ClockMinutes({Date::FromYMD(1970, 1, 2), 1, 2, {}}), 1440 + 62);
    const ServerClock late{Date::FromYMD(2024, 1, 31), 23, 59, {}};
    EXPECT_EQ(*ClockMinutes({Date::FromYMD(2024, 2, 1), 0, 0, {}}) - *ClockMinutes(late), 1) << "across the day's end";
}

// The server's clock carried forward on a monotonic clock: what the
// computer's own clock does meanwhile does not move it.
TEST(ServerClock, IsCarriedForwardFromItsLastReadingWithinTheHour) {
    CarriedServerClock clock;
    EXPECT_EQ(clock.MinutesAt(0), std::nullopt) << "never read";
    EXPECT_FALSE(clock.FreshAt(0));
    clock.Take({Date::FromYMD(2024, 1, 31), 9, {}, {}}, 100);
    EXPECT_TRUE(clock.FreshAt(100)) << "read: not read again within the hour";
    EXPECT_EQ(clock.MinutesAt(100), std::nullopt) << "a clock without minutes carries none";
    const long long read = *ClockMinutes({Date::FromYMD(2024, 1, 31), 9, 30, {}});
    clock.Take({Date::FromYMD(2024, 1, 31), 9, 30, {}}, 1000);
    EXPECT_EQ(clock.MinutesAt(1000), read);
    EXPECT_EQ(clock.MinutesAt(1059), read);
    EXPECT_EQ(clock.MinutesAt(1060), read + 1);
    EXPECT_EQ(clock.MinutesAt(1000 + CarriedServerClock::kFreshSeconds), read + 60);
    EXPECT_EQ(clock.MinutesAt(1001 + CarriedServerClock::kFreshSeconds), std::nullopt) << "read again after the hour";
    EXPECT_FALSE(clock.FreshAt(1001 + CarriedServerClock::kFreshSeconds));
    EXPECT_EQ(clock.MinutesAt(999), std::nullopt) << "a monotonic clock that went back tells nothing";
    clock.Take({Date::FromYMD(2024, 1, 31), 9, 30, 45}, 2000);
    EXPECT_EQ(clock.MinutesAt(2014), read);
    EXPECT_EQ(clock.MinutesAt(2015), read + 1) << "carried to the second the server gave";
}

}  // namespace
}  // namespace brinsolate
