#include "edits/single_line/date_steps.h"

#include <algorithm>

#include "core/helpers/date_texts.h"

namespace brinsolate {
namespace {

// `months` (+1 or -1) on; a date whose target month lies outside the
// calendar stays as it is.
Date StepMonths(Date date, int months) {
    int month = date.Month() + months;
    int year = date.Year();
    if (month > 12) month = 1, ++year;
    if (month < 1) month = 12, --year;
    if (year < 1 || year > 9999) return date;
    const int targetDays = EOM(Date(), month, year);
    const bool lastDay = date.Day() == EOM(date, 0, 0);
    return Date::FromYMD(year, month, lastDay ? targetDays : std::min(date.Day(), targetDays));
}

// The day after or before; the last day of the calendar stays.
Date AddDay(Date date, int days) {
    const Date next = date.AddDays(days);
    return next.IsEmpty() ? date : next;
}

}  // namespace

Date DateStepFloor() { return Date::FromYMD(1900, 1, 1); }

Date NextDay(Date date) { return date < DateStepFloor() ? DateStepFloor() : AddDay(date, 1); }

Date PreviousDay(Date date) { return date <= DateStepFloor() ? DateStepFloor() : AddDay(date, -1); }

Date NextMonth(Date date) { return date < DateStepFloor() ? DateStepFloor() : StepMonths(date, 1); }

Date PreviousMonth(Date date) {
    if (date <= DateStepFloor()) return DateStepFloor();
    return std::max(StepMonths(date, -1), DateStepFloor());
}

}  // namespace brinsolate
