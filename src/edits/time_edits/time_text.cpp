/*
 * Plain functions on time texts, holding no state. Hours are read from the first two characters
 * and minutes from characters four and five, through PartNumber. Each function writes its result
 * as "hh:mm:ss" with two-digit parts, through Joined.
 */
#include "edits/time_edits/time_text.h"

#include <cstdio>

namespace brinsolate {
namespace {

// The number a part of the text starts with after its blanks (0 for none).
int PartNumber(const std::string& text, std::size_t from, std::size_t count) {
    // A part that starts past the end reads as 0, so a short or empty text gives zero parts.
    if (from >= text.size()) return 0;
    const std::string part = text.substr(from, count);
    int n = 0;
    // Leading blanks are skipped, and digits are read up to the first non-digit: " 7" and "7 "
    // both give 7, "ab" gives 0.
    std::size_t i = part.find_first_not_of(' ');
    for (; i != std::string::npos && i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i)
        n = n * 10 + (part[i] - '0');
    return n;
}

// The last two characters, where the seconds stand.
int LastTwo(const std::string& text) { return text.size() < 2 ? 0 : PartNumber(text, text.size() - 2, 2); }

// The part without its blanks, padded with "0" on the left or right to two characters.
std::string PaddedPart(std::string part, bool onTheLeft) {
    std::string digits;
    for (char c : part)
        if (c != ' ') digits += c;
    while (digits.size() < 2) digits = onTheLeft ? "0" + digits : digits + "0";
    return digits;
}

std::string TimeDigits(int n) {
    char text[16];
    // "%02d" pads 0 to 9 to two digits; a larger number is written with all its digits.
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string Joined(int hours, int minutes, int seconds) {
    return TimeDigits(hours) + ":" + TimeDigits(minutes) + ":" + TimeDigits(seconds);
}

}  // namespace

std::string SteppedTime(const std::string& text, TimeStep step) {
    int hours = PartNumber(text, 0, 2);
    int minutes = PartNumber(text, 3, 2);
    // In a five-character "hh:mm" text the last two characters are the minutes, so the result
    // repeats them as seconds; _SLETIME1 cuts the result back to five characters.
    const int seconds = LastTwo(text);
    switch (step) {
        case TimeStep::MinuteOn:
            // Any value of 59 or more, such as a typed 75, rolls over to 0 and carries into the
            // hour.
            if (minutes >= 59) {
                minutes = 0;
                if (++hours > 23) hours = 0;
            } else {
                ++minutes;
            }
            break;
        case TimeStep::MinuteBack:
            if (minutes <= 0) {
                minutes = 59;
                if (--hours < 0) hours = 23;
            } else {
                --minutes;
            }
            break;
        case TimeStep::HourOn: hours = hours >= 23 ? 0 : hours + 1; break;
        case TimeStep::HourBack: hours = hours <= 0 ? 23 : hours - 1; break;
    }
    return Joined(hours, minutes, seconds);
}

std::string ClampedTime(const std::string& text) {
    auto part = [&](std::size_t from, std::size_t count) {
        return from < text.size() ? text.substr(from, count) : std::string();
    };
    const std::string hoursText = PaddedPart(part(0, 2), true);
    const std::string minutesText = PaddedPart(part(3, 2), false);
    const std::string secondsText = PaddedPart(text.size() < 2 ? text : text.substr(text.size() - 2), false);
    int hours = PartNumber(hoursText, 0, 2);
    int minutes = PartNumber(minutesText, 0, 2);
    int seconds = PartNumber(secondsText, 0, 2);
    // "29:75:99" reads as 29, 75 and 99 and becomes 23, 59 and 59.
    if (hours > 23) hours = 23;
    if (minutes >= 60) minutes = 59;
    if (seconds >= 60) seconds = 59;
    return Joined(hours, minutes, seconds);
}

std::string TimeOfDay(const std::string& text) {
    constexpr long kDay = 24L * 60 * 60;
    // Seconds come from the fixed position 6-7 here. "25:30:00" gives 91800 % 86400 = 5400
    // seconds, which is "01:30:00".
    const long total =
        (long(PartNumber(text, 0, 2)) * 3600 + long(PartNumber(text, 3, 2)) * 60 + long(PartNumber(text, 6, 2))) % kDay;
    return Joined(int(total / 3600), int(total / 60 % 60), int(total % 60));
}

}  // namespace brinsolate
