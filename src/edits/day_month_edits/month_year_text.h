// The month-year edit's rules on its six-digit texts. Every calculation
// works on the YYYYMM form read as a number (year × 100 + month); a text in
// the MMYYYY form is rearranged first and written back in its own form.
#pragma once

#include <string>

namespace brinsolate {

enum class MonthYearStep { MonthOn, MonthBack, YearOn, YearBack };

// The YYYYMM form of a shown text read as a number (MMYYYY rearranged when
// `monthFirst`).
long MonthYearNumber(const std::string& text, bool monthFirst);
// The number as six digits padded with "0", YYYYMM or, `monthFirst`, MMYYYY.
std::string MonthYearText(long number, bool monthFirst);
// One step, kept within January 1900 (190001) and December 9999 (999912);
// a month step carries into the year.
long SteppedMonthYear(long number, MonthYearStep step);

}  // namespace brinsolate
