/*
 * Formats dates and times as texts. RETDATESTRING3 handles layouts 1 to 10 itself and sends 11 to
 * 37 to DayMonthYear, shifting 20 to 37 back to 11 to 19 after putting a day name in front. Month
 * and day names come from date_names in the given language. EOM works out month lengths with the
 * Gregorian leap rule, and TIME2MINUTES and MINUTES2TIME convert between hh:mm and minutes.
 */
#include "core/helpers/date_texts.h"

#include <cstdio>
#include <cstdlib>

#include "core/helpers/date_names.h"
#include "core/helpers/date_parts.h"
#include "core/helpers/system_error.h"

namespace brinsolate {

namespace {

std::string Digits(int value, int width) {
    char text[16];
    // width is a minimum: Digits(7, 2) is "07", and a longer number is not cut.
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// 2024 and 2000 are leap years; 1900 and 2100 are not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Layouts 11 to 19: day, month and year with the two separators.
std::string DayMonthYear(Date dDate, int nLayout, const std::string& cSep1, const std::string& cSep2, int nLanguage) {
    const std::string yyyy = Digits(TCYEAR(dDate), 4);
    const std::string dd = Digits(TCDAY(dDate), 2);
    std::string month;
    // Within each group of three layouts the month runs as digits, short name, long name: 11, 14
    // and 17 use digits, 12, 15 and 18 the short name, 13, 16 and 19 the long one.
    switch ((nLayout - 11) % 3) {
        case 0: month = Digits(TCMONTH(dDate), 2); break;
        case 1: month = MONTHTEXTEX(dDate, false, nLanguage); break;
        default: month = MONTHTEXTEX(dDate, true, nLanguage); break;
    }
    // Layouts 11-13 put the day first, 14-16 the month first and 17-19 the year first; in 17-19
    // cSep2 follows the year and cSep1 the month.
    if (nLayout <= 13) return dd + cSep1 + month + cSep2 + yyyy;
    if (nLayout <= 16) return month + cSep2 + dd + cSep1 + yyyy;
    return yyyy + cSep2 + month + cSep1 + dd;
}

int LeadingNumber(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

}  // namespace

int EOM(Date dDate, int nMonth, int nYear) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A date that is not empty wins over the numbers passed.
    if (!dDate.IsEmpty()) {
        nMonth = TCMONTH(dDate);
        nYear = TCYEAR(dDate);
    }
    if (nMonth < 1 || nMonth > 12 || nYear < 1 || nYear > 9999) {
        RaiseSystemError("EoM: Invalid argument passed, result: Month == " + std::to_string(nMonth) +
                         " Year == " + std::to_string(nYear));
        return 0;
    }
    return nMonth == 2 && IsLeapYear(nYear) ? 29 : kDays[nMonth - 1];
}

// The empty Date makes EOM use nMonth and nYear, so EOMDATE(2, 2024) is 29 February 2024.
Date EOMDATE(int nMonth, int nYear) { return VONTOD(nYear, nMonth, EOM(Date(), nMonth, nYear)); }

std::string RETDATESTRING3(Date dDate, int nLayout, const std::string& cSep1, const std::string& cSep2,
                           const std::string& cSep3, int nLanguage) {
    if (dDate.IsEmpty()) return kMissingDateText;
    const std::string yyyy = Digits(TCYEAR(dDate), 4);
    const std::string yy = yyyy.substr(2);
    const std::string mm = Digits(TCMONTH(dDate), 2);
    const std::string dd = Digits(TCDAY(dDate), 2);
    switch (nLayout) {
        case 1: return yyyy;
        case 2: return yy + mm;
        case 3: return mm + yy;
        case 4: return yyyy + mm;
        case 5: return mm + yyyy;
        case 6: return yyyy + mm + dd;
        case 7: return dd + mm + yyyy;
        case 8: return mm + cSep2 + yyyy;
        case 9: return MONTHTEXTEX(dDate, false, nLanguage) + cSep2 + yyyy;
        case 10: return MONTHTEXTEX(dDate, true, nLanguage) + cSep2 + yyyy;
        default: break;
    }
    if (nLayout >= 11 && nLayout <= 19) return DayMonthYear(dDate, nLayout, cSep1, cSep2, nLanguage);
    if (nLayout >= 20 && nLayout <= 28) {
        // Layout 22 is the short day name, cSep3, then layout 13: through RETDATESTRING, 4 April
        // 2024 reads "Thu, 04 April 2024".
        return DAYTEXTEX(dDate, false, nLanguage) + cSep3 + DayMonthYear(dDate, nLayout - 9, cSep1, cSep2, nLanguage);
    }
    if (nLayout >= 29 && nLayout <= 37) {
        return DAYTEXTEX(dDate, true, nLanguage) + cSep3 + DayMonthYear(dDate, nLayout - 18, cSep1, cSep2, nLanguage);
    }
    return kMissingDateText;
}

std::string RETDATESTRING(Date dDate, int nLayout) { return RETDATESTRING3(dDate, nLayout, " ", " ", ", ", 0); }

std::string RETMONTHYEAR(Symbol symLayout, Date dDate, int nMonth, int nYear) {
    if (!dDate.IsEmpty()) {
        nMonth = TCMONTH(dDate);
        nYear = TCYEAR(dDate);
    }
    const std::string yyyy = Digits(nYear, 4);
    const std::string mm = Digits(nMonth, 2);
    if (symLayout == "YYYY"_sym) return yyyy;
    // Only the last two year digits are kept, so year 2024 and month 3 give "2403".
    if (symLayout == "YYMM"_sym) return yyyy.substr(yyyy.size() - 2) + mm;
    if (symLayout == "YYYYMM"_sym) return yyyy + mm;
    if (symLayout == "MMYYYY"_sym) return mm + yyyy;
    if (symLayout == "MMMMYYYY"_sym) return MONTHTEXT(nMonth, true, 0) + " " + yyyy;
    if (symLayout == "MMMYYYY"_sym) return MONTHTEXT(nMonth, false, 0) + " " + yyyy;
    return kMissingDateText;
}

int TIME2MINUTES(const std::string& cTime) {
    const std::string hours = cTime.substr(0, 2);
    // Fixed positions: hours are the first two characters and minutes the fourth and fifth, so
    // "08:30" gives 8 * 60 + 30 = 510.
    const std::string minutes = cTime.size() > 3 ? cTime.substr(3, 2) : std::string();
    return LeadingNumber(hours) * 60 + LeadingNumber(minutes);
}

std::string MINUTES2TIME(int nMinutes, bool lZeroText) {
    // % keeps the sign: 1500 gives 60 ("01:00"), and -30 stays -30 and is moved below to 1410
    // ("23:30") when lZeroText is false.
    int rest = nMinutes % 1440;
    if (lZeroText && rest <= 0) return "00:00";
    if (rest < 0) rest += 1440;  // a time before midnight reads as the day before
    return Digits(rest / 60, 2) + ":" + Digits(rest % 60, 2);
}

}  // namespace brinsolate
