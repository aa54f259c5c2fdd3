// Dates as texts in the system's 37 layouts, month-year texts, month ends and
// hh:mm times. "###" stands for a missing date or name.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// Days of the month of dDate, or of nMonth/nYear when dDate is empty.
// A month or year out of range is a fatal programming error (answer 0).
int EOM(Date dDate, int nMonth, int nYear);
// The last day of the month.
Date EOMDATE(int nMonth, int nYear);

// Layouts 1-19 join YYYY, YY, MM, DD and the short (Mon) or long (Month)
// month name with the separators cSep1 (after the day) and cSep2 (before the
// year or between the month and day); 20-28 put the short day name and cSep3
// before layouts 11-19, 29-37 the long day name.
std::string RETDATESTRING3(Date dDate, int nLayout, const std::string& cSep1, const std::string& cSep2,
                           const std::string& cSep3, int nLanguage);
// Blanks between the parts, ", " after a day name, user-interface language:
// layout 31 of 4 April 2024 is "Thursday, 04 April 2024".
std::string RETDATESTRING(Date dDate, int nLayout);
// Month and year by layout symbol: YYYY, YYMM, YYYYMM, MMYYYY, MMMMYYYY (long
// month name), MMMYYYY (short); a date that is not empty gives the month and year.
std::string RETMONTHYEAR(Symbol symLayout, Date dDate, int nMonth, int nYear);

// Minutes since midnight of "hh:mm".
int TIME2MINUTES(const std::string& cTime);
// "hh:mm" of a number of minutes, whole days dropped; with lZeroText a time
// of 0 or less minutes gives "00:00".
std::string MINUTES2TIME(int nMinutes, bool lZeroText);

}  // namespace brinsolate
