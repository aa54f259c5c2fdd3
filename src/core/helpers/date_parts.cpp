/*
 * Builds dates from eight-digit texts or three numbers through Date::FromYMD and reads their year,
 * month, day and weekday back from Date.
 */
#include "core/helpers/date_parts.h"

#include <algorithm>
#include <cstdint>

namespace brinsolate {

Date VOSTOD(const std::string& cYYYYMMDD) {
    if (cYYYYMMDD.size() != 8 ||
        !std::all_of(cYYYYMMDD.begin(), cYYYYMMDD.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return Date();
    }
    // Only exactly eight digits reach this point, so stoi never sees a sign or a non-digit.
    return Date::FromYMD(std::stoi(cYYYYMMDD.substr(0, 4)), std::stoi(cYYYYMMDD.substr(4, 2)),
                         std::stoi(cYYYYMMDD.substr(6, 2)));
}

Date VONTOD(int nYear, int nMonth, int nDay) {
    // The arguments are 16-bit numbers.
    return Date::FromYMD(static_cast<int16_t>(nYear), static_cast<int16_t>(nMonth), static_cast<int16_t>(nDay));
}

int TCYEAR(Date dDate) { return dDate.Year(); }
int TCMONTH(Date dDate) { return dDate.Month(); }
int TCDAY(Date dDate) { return dDate.Day(); }
int TCDOW(Date dDate) { return dDate.DayOfWeek(); }

}  // namespace brinsolate
