// _SLEDATEENTRY: a combo edit for a date ("99/99/9999", empty at first)
// whose button opens the pop-up month calendar WINLISTDATEPICKER. A
// read-only or disabled edit neither opens the calendar nor takes a date.
//
// WINLISTDATEPICKER: the calendar as a choice window (template
// "WinListDatePicker", the calendar ODCTANGGAL on item 100); a click on a
// day hands the date to the edit and closes as accepted.
#pragma once

#include "edits/combo_edit/choice_window.h"
#include "edits/combo_edit/combo_edit.h"
#include "platform/gui/controls/month_calendar.h"

namespace brinsolate {

class _SLEDATEENTRY : public _BCOMBOEDIT {
    DECLARE_CLASS(_SLEDATEENTRY, _BCOMBOEDIT)
    _SLEDATEENTRY(WINDOW* owner, int id);
    _SLEDATEENTRY(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP | ES_AUTOHSCROLL);

    // The combo edit's opening, then the calendar.
    void ONCHOICEOPEN() override;
    // Opens the calendar at the edit's date, or at the range's maximum for
    // an empty edit with a range (the range's empty ends are 1 January 1900
    // and 31 December 2999).
    void TAMPILLIST();
    // The calendar's pick.
    void DATESELECT(Date dDate);

private:
    void StartEmpty();
};

class WINLISTDATEPICKER : public _BCOMBOEDITCHOICE {
    DECLARE_CLASS(WINLISTDATEPICKER, _BCOMBOEDITCHOICE)
    static constexpr int kCalendarId = 100;

    // FALSE when the dialog cannot be made.
    bool INIT(CONTROL* oOwner, const Value& uExtra = Value());
    // The dates the calendar offers.
    void RANGE(Date dMin, Date dMax);
    // Hands the calendar's date to the edit and closes as accepted.
    void BUTTONPILIH();
    // MCN_SELECT of the calendar picks; everything else is the choice window's.
    LRESULT CONTROLNOTIFY(EVENT& oEvent);
    LRESULT DISPATCH(EVENT& oEvent) override;

    MONTHCALENDAR* ODCTANGGAL = nullptr;
};

}  // namespace brinsolate
