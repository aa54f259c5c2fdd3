// The keys of a date value: F12 today, "+" and "-" a day (or the edit's
// own step), Page Down and Page Up a month; never below 1 January 1900.
// The new date goes in unchecked: the range applies when the focus leaves.
#include "edits/single_line/date_steps.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {

bool _SINGLELINEEDIT::DISPATCHDATE(EVENT& e) {
    if (READONLY()) return true;
    const auto show = [this](Date date) {
        SetPlainValue(Value(date));
        SELECTFULL();
    };
    const WPARAM key = e.WPARAM();
    if (e.MESSAGE() == WM_KEYDOWN) {
        // Page Down and Page Up go on to the platform after the step.
        if (key == VK_F12) show(Today());
        else if (key == VK_NEXT) show(NextMonth(VALUE().AsDate()));
        else if (key == VK_PRIOR) show(PreviousMonth(VALUE().AsDate()));
        return key != VK_F12;
    }
    if (e.MESSAGE() == WM_CHAR && key == '+') {
        if (!VALUENEXT()) show(NextDay(VALUE().AsDate()));
        return false;
    }
    if (e.MESSAGE() == WM_CHAR && key == '-') {
        if (!VALUEPREVIOUS()) show(PreviousDay(VALUE().AsDate()));
        return false;
    }
    return true;
}

}  // namespace brinsolate
