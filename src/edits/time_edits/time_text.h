// The rules of the time edits on their texts "hh:mm:ss" (or "hh:mm"): the
// stepping keys, the clamping when the edit is left, and the reading of a
// text as a time of day.
#pragma once

#include <string>

namespace brinsolate {

enum class TimeStep { MinuteOn, MinuteBack, HourOn, HourBack };

// Hours from characters 1-2, minutes from 4-5 and seconds from the last
// two, stepped; the minute steps carry into the hour, the hour wraps
// between 23 and 0. The seconds come back unchanged.
std::string SteppedTime(const std::string& text, TimeStep step);
// The time the user leaves behind: hours above 23 become 23, minutes and
// seconds of 60 or more 59. A lone minute or second digit counts as tens
// ("5 " is 50); a lone hour digit as ones.
std::string ClampedTime(const std::string& text);
// The text's seconds since midnight written back as "hh:mm:ss", whole days
// dropped, so an hour above 23 wraps (25:30:00 gives 01:30:00).
std::string TimeOfDay(const std::string& text);

}  // namespace brinsolate
