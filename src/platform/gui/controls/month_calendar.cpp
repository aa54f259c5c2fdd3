/*
 * Moves the calendar's single selection between the framework's Date and the SYSTEMTIME that the
 * control exchanges through MCM_GETCURSEL and MCM_SETCURSEL.
 */
#include "platform/gui/controls/month_calendar.h"

namespace brinsolate {

// MCM_GETCURSEL answers zero when it gives no selection, which comes back as the empty date; only
// year, month and day are read from it.
Date MONTHCALENDAR::SELECTEDDATE() const {
    SYSTEMTIME day{};
    if (!::SendMessageA(HANDLE(), MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&day))) return {};
    return Date::FromYMD(day.wYear, day.wMonth, day.wDay);
}

bool MONTHCALENDAR::SELECTEDDATE(Date date) {
    if (date.IsEmpty()) return false;
    SYSTEMTIME day{};
    day.wYear = WORD(date.Year());
    day.wMonth = WORD(date.Month());
    day.wDay = WORD(date.Day());
    // With Sunday counted as 1 in Date, a Sunday gives 0 here.
    day.wDayOfWeek = WORD(date.DayOfWeek() - 1);  // Windows counts Sunday as 0
    // Nonzero means the control took the date; a date outside its range answers FALSE.
    return ::SendMessageA(HANDLE(), MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&day)) != 0;
}

DEFINE_CLASS(MONTHCALENDAR)
DECLARE_ACCESSES(MONTHCALENDAR, SELECTEDDATE)

}  // namespace brinsolate
