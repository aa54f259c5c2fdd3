// The server's clock read by its one rule, natively: the date and hour
// always, minutes and seconds when given, and nothing else.
#include "link/server/server_clock.h"

#include <gtest/gtest.h>

namespace brinsolate {
namespace {

TEST(ServerClock, ReadsTheDateAndHourWithMinutesAndSecondsWhenGiven) {
    const Date day = Date::FromYMD(2024, 1, 31);
    const struct {
        const char* text;
        bool read;
        int hour;
        int minute;
    } cases[] = {
        {"20240131093015", true, 9, 30},  {"202401310930", true, 9, 30},
        {"2024013109", true, 9, 0},       {"20240131235959", true, 23, 59},
        {"20240131", false, 0, 0},         // no hour
        {"202401310", false, 0, 0},        // half an hour
        {"2024013109301", false, 0, 0},    // half a second
        {"202401310930150", false, 0, 0},  // one digit too many
        {"20240131243000", false, 0, 0},   // no hour 24
        {"20240131096000", false, 0, 0},   // no minute 60
        {"20240131093060", false, 0, 0},   // no second 60
        {"20240231093000", false, 0, 0},   // no 31 February
        {"2024013109 30", false, 0, 0},    // a blank among the digits
        {"20240131 09:30", false, 0, 0},   // the booking answer's form is not the clock's
        {"2024013109abcd", false, 0, 0},   // letters after the hour
        {"x20240131093000", false, 0, 0},  // anything before it
        {"Not allowed !", false, 0, 0},   {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        const std::optional<ServerClock> clock = ReadServerClock(c.text);
        ASSERT_EQ(clock.has_value(), c.read) << c.text;
        if (!clock) continue;
        EXPECT_EQ(clock->day, day) << c.text;
        EXPECT_EQ(clock->hour, c.hour) << c.text;
        EXPECT_EQ(clock->minute, c.minute) << c.text;
    }
}

TEST(ServerClock, CountsMinutesSince1970) {
    EXPECT_EQ(ClockMinutes({Date::FromYMD(1970, 1, 1), 0, 0}), 0);
    EXPECT_EQ(ClockMinutes({Date::FromYMD(1970, 1, 2), 1, 2}), 1440 + 62);
    const ServerClock late{Date::FromYMD(2024, 1, 31), 23, 59};
    EXPECT_EQ(ClockMinutes({Date::FromYMD(2024, 2, 1), 0, 0}) - ClockMinutes(late), 1) << "across the day's end";
}

}  // namespace
}  // namespace brinsolate
