// The framework's multi-line edit and month calendar:
// - _MULTILINEEDIT: getters that answer the empty value while the edit is
//   hidden or (with the enable check) disabled, and the text without the
//   line breaks it starts or ends with.
// - _MLEFIXEDTEXT: a multi-line edit filled like a fixed text: its CAPTION
//   is its VALUE, the text it holds.
// - _MONTHCALENDAR: hides itself on losing the focus (HIDELOSTFOCUS) and
//   tells its listeners of each selection change, in the order they came.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/controls/month_calendar.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class _MULTILINEEDIT : public MULTILINEEDIT {
    DECLARE_CLASS(_MULTILINEEDIT, MULTILINEEDIT)
    using MULTILINEEDIT::MULTILINEEDIT;

    // The text while the edit is visible and (lCheckState) enabled, else "".
    std::string GETTEXT(bool lCheckState = true) const;
    // VALUE under the same conditions, else the empty value of its type.
    Value GETVALUE(bool lCheckState = true) const;
    // VALUE and TEXTVALUE without the CR LF pairs at their start and end.
    std::string VALUETRIM() const;
    std::string TEXTVALUETRIM() const;
};

class _MLEFIXEDTEXT : public _MULTILINEEDIT {
    DECLARE_CLASS(_MLEFIXEDTEXT, _MULTILINEEDIT)
    using _MULTILINEEDIT::_MULTILINEEDIT;
};

// Hears the selection changes of a _MONTHCALENDAR.
class MonthCalendarListener {
public:
    virtual ~MonthCalendarListener() = default;
    virtual void RESELCHANGE(int nControlID) = 0;
};

class _MONTHCALENDAR : public MONTHCALENDAR, public ControlOwnEvents {
    DECLARE_CLASS(_MONTHCALENDAR, MONTHCALENDAR)
    using MONTHCALENDAR::MONTHCALENDAR;

    void HIDELOSTFOCUS(bool lHide) { hideLostFocus_ = lHide; }
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;
    // Added once per call; the listener must outlive the calendar.
    void RESELCHANGEADD(MonthCalendarListener* oListener) { listeners_.push_back(oListener); }
    // The window bases call it on each selection change.
    void MEVENT_SELCHANGE() override;
    // The calendar's own focus changes raise FOCUSCHANGE.
    LRESULT DISPATCH(EVENT& e) override;

private:
    std::vector<MonthCalendarListener*> listeners_;
    bool hideLostFocus_ = false;
};

}  // namespace brinsolate
