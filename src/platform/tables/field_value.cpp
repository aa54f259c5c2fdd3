/*
 * Converts dates between year/month/day, stored eight-digit text and Julian day numbers. FromYmd
 * and FromDayNumber check the calendar and give the empty date on failure, while FromText checks
 * only digits, so DayNumber checks again.
 */
#include "platform/tables/field_value.h"

#include <cstdio>

namespace brinsolate::tables {
namespace {

bool IsCalendarDay(int year, int month, int day) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    // Gregorian rule: 2000 is a leap year, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace

DbfDate DbfDate::FromYmd(int year, int month, int day) {
    DbfDate d;
    if (!IsCalendarDay(year, month, day)) return d;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month, day);
    d.text_ = buf;
    return d;
}

DbfDate DbfDate::FromText(const std::string& yyyymmdd) {
    DbfDate d;
    // Checks digits only: "20230230" is kept here, and DayNumber answers 0 for it.
    if (yyyymmdd.size() != 8) return d;
    for (char c : yyyymmdd)
        if (c < '0' || c > '9') return d;
    d.text_ = yyyymmdd;
    return d;
}

// Julian day number <-> Gregorian date (Fliegel and Van Flandern).
DbfDate DbfDate::FromDayNumber(int32_t jd) {
    // Day numbers that land outside years 1..9999 also end up empty, through FromYmd.
    if (jd <= 0) return {};
    int64_t l = int64_t(jd) + 68569;
    const int64_t n = 4 * l / 146097;
    l -= (146097 * n + 3) / 4;
    const int64_t i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const int64_t j = 80 * l / 2447;
    const int64_t day = l - 2447 * j / 80;
    l = j / 11;
    const int64_t month = j + 2 - 12 * l;
    const int64_t year = 100 * (n - 49) + i + l;
    return FromYmd(int(year), int(month), int(day));
}

int32_t DbfDate::DayNumber() const {
    if (Empty()) return 0;
    const int y = std::stoi(text_.substr(0, 4)), m = std::stoi(text_.substr(4, 2)), d = std::stoi(text_.substr(6, 2));
    if (!IsCalendarDay(y, m, d)) return 0;
    // a is 1 for January and February, which counts them as months 10 and 11 of the year before.
    // For 2000-01-01 this gives yy 6799, mm 10 and day number 2451545.
    const int a = (14 - m) / 12;
    const int yy = y + 4800 - a, mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

}  // namespace brinsolate::tables
