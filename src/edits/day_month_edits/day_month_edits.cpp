/*
 * Implements the day and month-year edits. On focus loss, _SLEDAY builds a YYYYMMDD text from
 * YEARMONTH and its day and reads it back with VOSTOD to check that the day exists. _SLEMONTHYEAR
 * keeps a six-digit string: VALUE refreshes the tool tip, focus loss normalises the text, and
 * DISPATCH turns +/- and Page keys into SteppedMonthYear steps. Those steps work on the YYYYMM
 * number and are written back through RETURNCURRENTFORMAT.
 */
#include "edits/day_month_edits/day_month_edits.h"

#include "core/helpers/date_names.h"
#include "core/helpers/date_parts.h"
#include "edits/day_month_edits/month_year_text.h"

namespace brinsolate {
namespace {

// The day typed, whatever type the edit's value has by now.
long DayNumber(const Value& value) {
    // A number is used as it is. A string is read as digits, with spaces skipped and the first
    // other character ending it. Any other type gives 0.
    if (value.IsNumeric()) return value.AsLong();
    return value.IsString() ? MonthYearNumber(value.AsString(), false) : 0;
}

std::string DayDigits(long n) {
    // Only the last two digits count, and a single digit gets a leading zero: 7 gives "07" and 131
    // gives "31".
    const std::string digits = std::to_string(n % 100);
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

// --- _SLEDAY ---------------------------------------------------------------------------

_SLEDAY::_SLEDAY(WINDOW* owner, int id) : _SINGLELINEEDIT(owner, id) { PICTURE("99"); }

_SLEDAY::_SLEDAY(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _SINGLELINEEDIT(owner, id, origin, size, style) {
    PICTURE("99");
}

void _SLEDAY::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    _SINGLELINEEDIT::FOCUSCHANGE(e);
    if (e.GOTFOCUS()) return;
    // A day the month lacks, or any day of no month, names no date: day 0.
    const Date date = VOSTOD(YEARMONTH + DayDigits(DayNumber(VALUE())));
    VALUE(Value(date.IsEmpty() ? 0 : date.Day()));
}

// --- _SLEMONTHYEAR ---------------------------------------------------------------------

_SLEMONTHYEAR::_SLEMONTHYEAR(WINDOW* owner, int id) : _SINGLELINEEDIT(owner, id) { StartEmpty(); }

_SLEMONTHYEAR::_SLEMONTHYEAR(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _SINGLELINEEDIT(owner, id, origin, size, style) {
    StartEmpty();
}

void _SLEMONTHYEAR::StartEmpty() {
    PICTURE("999999");
    VALUE(Value("000000"));
}

void _SLEMONTHYEAR::VALUE(const Value& x) {
    // A value that is not a string gives 0 and leaves the tool tip text as it was.
    const long n = x.IsString() ? MonthYearNumber(x.AsString(), FORMATMMYYYY) : 0;
    if (n > 0)
        toolTip_.SetText(HANDLE(), 0, MONTHTEXT(int(n % 100), true, 0) + " " + MonthYearText(n, false).substr(0, 4));
    _SINGLELINEEDIT::VALUE(x);
}

std::string _SLEMONTHYEAR::RETURNCURRENTFORMAT(long nYearMonth) const {
    return MonthYearText(nYearMonth, FORMATMMYYYY);
}

void _SLEMONTHYEAR::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    _SINGLELINEEDIT::FOCUSCHANGE(e);
    if (e.GOTFOCUS()) return;
    // Reads the shown text rather than VALUE, so what was typed is what gets normalised.
    const long n = MonthYearNumber(CURRENTTEXT(), FORMATMMYYYY);
    const long month = n % 100;
    // Only the month is checked: 202413 becomes "000000", while 000105 is kept as "000105".
    VALUE(Value(month < 1 || month > 12 ? std::string("000000") : RETURNCURRENTFORMAT(n)));
}

LRESULT _SLEMONTHYEAR::DISPATCH(EVENT& e) {
    // The tool tip gets mouse messages even when the edit is read-only.
    if (e.MESSAGE() >= WM_MOUSEFIRST && e.MESSAGE() <= WM_MOUSELAST) toolTip_.Relay(e);
    if (READONLY()) return _SINGLELINEEDIT::DISPATCH(e);
    const WPARAM key = e.WPARAM();
    MonthYearStep step{};
    // + and - arrive as WM_CHAR, Page Up and Page Down only as WM_KEYDOWN, so each needs its own
    // message test; Page Down (VK_NEXT) is a year on.
    if (e.MESSAGE() == WM_CHAR && (key == '+' || key == '-'))
        step = key == '+' ? MonthYearStep::MonthOn : MonthYearStep::MonthBack;
    else if (e.MESSAGE() == WM_KEYDOWN && (key == VK_NEXT || key == VK_PRIOR))
        step = key == VK_NEXT ? MonthYearStep::YearOn : MonthYearStep::YearBack;
    else return _SINGLELINEEDIT::DISPATCH(e);
    const Value value = VALUE();
    // An empty or non-string value reads as 0; MonthBack and YearBack then give 190001.
    const long n = MonthYearNumber(value.IsString() ? value.AsString() : std::string(), FORMATMMYYYY);
    VALUE(Value(RETURNCURRENTFORMAT(SteppedMonthYear(n, step))));
    SELECTION({0, -1});
    // Returning 0 consumes the key, so the base edit never types "+" or "-".
    return 0;
}

DEFINE_CLASS(_SLEDAY)
DEFINE_CLASS(_SLEMONTHYEAR)

}  // namespace brinsolate
