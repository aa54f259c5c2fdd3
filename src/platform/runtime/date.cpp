/*
 * Converts dates between year, month and day and the day ordinal Date stores. 1 January 0001 is
 * day 1, and kLastDay is the last allowed. Calendar arithmetic goes through days since 1970 using
 * 400-year eras that begin on 1 March, which puts the leap day at the end of each year.
 */
#include "platform/runtime/date.h"

namespace brinsolate {
namespace {

// Day numbers are ordinals: 1 January 0001 is day 1. The civil conversions
// below count days since 1 January 1970 (eras of 400 years from 1 March).
constexpr int64_t kDaysBeforeYear1 = 719162;  // 1 January 0001 is day -719162 since 1970
constexpr int32_t kLastDay = 3652059;         // 31 December 9999

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months 11 and 12 of the previous year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;  // days since 1970-01-01
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // FromYMD checks the month before calling this, so kDays is only indexed with months 1 to 12.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

Date Date::FromYMD(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return Date();
    // 1 January 1970 gives 0 + 719162 + 1 = 719163.
    return Date(static_cast<int32_t>(DaysFromCivil(year, month, day) + kDaysBeforeYear1 + 1));
}

int Date::Year() const { return IsEmpty() ? 0 : CivilFromDays(days_ - kDaysBeforeYear1 - 1).year; }
int Date::Month() const { return IsEmpty() ? 0 : CivilFromDays(days_ - kDaysBeforeYear1 - 1).month; }
int Date::Day() const { return IsEmpty() ? 0 : CivilFromDays(days_ - kDaysBeforeYear1 - 1).day; }

int Date::DayOfWeek() const {
    // Day 1 (1 January 0001) was a Monday.
    return IsEmpty() ? 0 : static_cast<int>(days_ % 7) + 1;
}

Date Date::AddDays(int64_t days) const {
    if (IsEmpty()) return Date();
    const int64_t moved = days_ + days;
    // The sum is taken in 64 bits, and a result before day 1 or after kLastDay gives an empty
    // Date.
    return moved >= 1 && moved <= kLastDay ? Date(static_cast<int32_t>(moved)) : Date();
}

}  // namespace brinsolate
