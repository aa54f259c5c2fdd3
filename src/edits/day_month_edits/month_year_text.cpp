/*
 * Converts between six-digit month-year texts and YYYYMM numbers, and steps those numbers between
 * 190001 and 999912.
 */
#include "edits/day_month_edits/month_year_text.h"

#include <cstdio>

namespace brinsolate {
namespace {

constexpr long kLowest = 190001;
constexpr long kHighest = 999912;

long DigitsNumber(const std::string& text) {
    long n = 0;
    for (char c : text) {
        if (c == ' ') continue;
        // Spaces are skipped and the first other non-digit ends the number: "2024 03" gives
        // 202403, "20x4" gives 20.
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

long MonthYearNumber(const std::string& text, bool monthFirst) {
    if (!monthFirst || text.size() < 6) return DigitsNumber(text);
    // MMYYYY "032024" is rearranged to "2024" + "03", giving 202403; a text shorter than six
    // characters is read as it stands.
    return DigitsNumber(text.substr(text.size() - 4) + text.substr(0, 2));
}

std::string MonthYearText(long number, bool monthFirst) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%06ld", number);
    const std::string text = digits;
    // The last two digits, the month, move to the front: 202403 gives "032024".
    return monthFirst ? text.substr(text.size() - 2) + text.substr(0, text.size() - 2) : text;
}

long SteppedMonthYear(long n, MonthYearStep step) {
    const long month = n % 100;
    const long year = n / 100;
    switch (step) {
        case MonthYearStep::MonthOn:
            if (n >= kHighest) return kHighest;
            // From December, adding 89 reaches January of the next year: 202412 + 89 = 202501,
            // while 202411 simply becomes 202412.
            return month == 12 ? n + 89 : n + 1;
        case MonthYearStep::MonthBack:
            if (n <= kLowest) return kLowest;
            // From January, taking away 89 reaches December of the year before: 202501 − 89 =
            // 202412.
            return month == 1 ? n - 89 : n - 1;
        case MonthYearStep::YearOn: return year >= 9999 ? kHighest : n + 100;
        case MonthYearStep::YearBack: return year <= 1900 ? kLowest : n - 100;
    }
    return n;
}

}  // namespace brinsolate
