// The stepping keys of a date edit: a day on or back ("+", "-") and a month
// on or back (Page Down, Page Up), never below 1 January 1900. A month step
// from the last day of a month lands on the last day of the target month;
// from any other day on the same day, or on the target month's last day
// when the month is shorter (30 January, Page Down: 29 February 2024).
#pragma once

#include "platform/runtime/date.h"

namespace brinsolate {

// 1 January 1900: the lowest date the stepping keys give.
Date DateStepFloor();

// A date below the floor (the empty date too) gives the floor.
Date NextDay(Date date);
Date NextMonth(Date date);
// A date on or below the floor gives the floor.
Date PreviousDay(Date date);
Date PreviousMonth(Date date);

}  // namespace brinsolate
