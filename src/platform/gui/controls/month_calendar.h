// MONTHCALENDAR: a month calendar; VALUE is the selected date. A change of
// the selection by the user raises the owner's MONTHCALSELECTIONCHANGED.
#pragma once

#include "platform/gui/control.h"

namespace brinsolate {

class MONTHCALENDAR : public CONTROL {
    DECLARE_CLASS(MONTHCALENDAR, CONTROL)
    MONTHCALENDAR(WINDOW* owner, int id) : CONTROL(owner, id) {}
    MONTHCALENDAR(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP)
        : CONTROL(owner, id, origin, size, MONTHCAL_CLASSA, style | WS_VISIBLE) {}

    Date SELECTEDDATE() const;
    // The empty date selects nothing and is refused (FALSE), as is a date
    // the calendar cannot show.
    bool SELECTEDDATE(Date date);
    Value VALUE() const override { return Value(SELECTEDDATE()); }
    void VALUE(const Value& value) override { SELECTEDDATE(value.AsDate()); }
};

}  // namespace brinsolate
