// Edits that hold part of a date:
// - _SLEDAY: a day of the month ("99"); leaving it keeps the day only when
//   it exists in YEARMONTH (YYYYMM), else it becomes 0.
// - _SLEMONTHYEAR: a year and month as six digits, YYYYMM or (FORMATMMYYYY)
//   MMYYYY, "000000" for none; "+"/"-" step a month, Page Down/Page Up a
//   year, between January 1900 and December 9999; leaving it with a month
//   outside 1 to 12 gives "000000". Its tool tip names the month and year.
#pragma once

#include <string>

#include "edits/single_line/single_line_edit.h"
#include "platform/gui/controls/tool_tip.h"

namespace brinsolate {

class _SLEDAY : public _SINGLELINEEDIT {
    DECLARE_CLASS(_SLEDAY, _SINGLELINEEDIT)
    _SLEDAY(WINDOW* owner, int id);
    _SLEDAY(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP | ES_AUTOHSCROLL);

    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;

    std::string YEARMONTH;  // YYYYMM of the day's month
};

class _SLEMONTHYEAR : public _SINGLELINEEDIT {
    DECLARE_CLASS(_SLEMONTHYEAR, _SINGLELINEEDIT)
    _SLEMONTHYEAR(WINDOW* owner, int id);
    _SLEMONTHYEAR(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP | ES_AUTOHSCROLL);

    using _SINGLELINEEDIT::VALUE;
    // The text as given; a month-year above 0 names itself in the tool tip.
    void VALUE(const Value& x) override;
    // The number (YYYYMM) as six digits in the edit's format.
    std::string RETURNCURRENTFORMAT(long nYearMonth) const;
    std::string TOOLTIPTEXT() const { return toolTip_.Text(0); }

    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;
    LRESULT DISPATCH(EVENT& e) override;

    bool FORMATMMYYYY = false;

private:
    void StartEmpty();

    ToolTip toolTip_;
};

}  // namespace brinsolate
