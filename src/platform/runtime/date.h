// Calendar dates with the empty date.
//
// A Date is a day of the proleptic Gregorian calendar between 1 January 0001
// and 31 December 9999, or the empty date (the default), which stands for
// "no date" and is a valid value that most date helpers test for. Dates are
// compared and ordered by day; the empty date orders before every real date.
#pragma once

#include <compare>
#include <cstdint>

namespace brinsolate {

class Date {
public:
    // The empty date.
    constexpr Date() = default;

    // The date of year/month/day, or the empty date when no such day exists
    // (30 February, month 13, year 0 or above 9999).
    static Date FromYMD(int year, int month, int day);

    bool IsEmpty() const { return days_ == 0; }
    // Year, month (1-12), day (1-31); each 0 for the empty date.
    int Year() const;
    int Month() const;
    int Day() const;
    // Day of the week, 1 = Sunday to 7 = Saturday; 0 for the empty date.
    int DayOfWeek() const;

    // The date `days` later (earlier when negative); the empty date stays
    // empty, and so does a result outside the calendar's range.
    Date AddDays(int64_t days) const;
    // Days from `earlier` to this date; both must be real dates.
    int64_t DaysSince(Date earlier) const { return days_ - earlier.days_; }

    friend constexpr bool operator==(Date, Date) = default;
    friend constexpr auto operator<=>(Date, Date) = default;

private:
    explicit constexpr Date(int32_t days) : days_(days) {}
    int32_t days_ = 0;  // 1 = 1 January 0001; 0 = the empty date
};

}  // namespace brinsolate
