/*
 * Implements the date combo edit and its pop-up calendar. The edit starts empty under a
 * day/month/year picture. Opening its choice builds a WINLISTDATEPICKER, bounds it to the edit's
 * range, preselects a date and hands it to OpenChoice. The picker sends WM_NOTIFY through
 * CONTROLNOTIFY, so an MCN_SELECT from its calendar reaches BUTTONPILIH, which passes the date
 * back through DATESELECT and closes as accepted. ODCTANGGAL exists only after INIT, and RANGE
 * needs it.
 */
#include "edits/date_edits/date_entry.h"

#include <memory>

#include "platform/gui/font.h"

namespace brinsolate {
namespace {

// A value of any other type counts as the empty date, so a range end or edit value that is not a
// date is treated as unset.
Date DateOrEmpty(const Value& value) { return value.IsDate() ? value.AsDate() : Date(); }

}  // namespace

_SLEDATEENTRY::_SLEDATEENTRY(WINDOW* owner, int id) : _BCOMBOEDIT(owner, id) { StartEmpty(); }

_SLEDATEENTRY::_SLEDATEENTRY(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _BCOMBOEDIT(owner, id, origin, size, style) {
    StartEmpty();
}

void _SLEDATEENTRY::StartEmpty() {
    PICTURE("99/99/9999");
    VALUE(Value(Date()));
}

void _SLEDATEENTRY::ONCHOICEOPEN() {
    _BCOMBOEDIT::ONCHOICEOPEN();
    TAMPILLIST();
}

void _SLEDATEENTRY::TAMPILLIST() {
    if (READONLY() || !ISENABLE()) return;
    auto picker = std::make_unique<WINLISTDATEPICKER>();
    // A picker whose INIT fails is freed with the unique_ptr when it goes out of scope, and no
    // choice opens.
    if (!picker->INIT(this)) return;
    bool ranged = false;
    Date rangeMax;
    if (const auto& range = SLERANGE()) {
        const Date low = DateOrEmpty(range->MIN());
        rangeMax = DateOrEmpty(range->MAX());
        // The maximum is kept in rangeMax, not only passed on, because an empty edit opens the
        // calendar at it.
        if (rangeMax.IsEmpty()) rangeMax = Date::FromYMD(2999, 12, 31);
        picker->RANGE(low.IsEmpty() ? Date::FromYMD(1900, 1, 1) : low, rangeMax);
        ranged = true;
    }
    const Date value = DateOrEmpty(VALUE());
    // With neither a date nor a range, the calendar keeps its own selection.
    if (!value.IsEmpty()) picker->ODCTANGGAL->SELECTEDDATE(value);
    else if (ranged) picker->ODCTANGGAL->SELECTEDDATE(rangeMax);
    OpenChoice(std::move(picker));
}

void _SLEDATEENTRY::DATESELECT(Date dDate) {
    if (READONLY() || !ISENABLE()) return;
    VALUE(Value(dDate));
}

bool WINLISTDATEPICKER::INIT(CONTROL* oOwner, const Value& uExtra) {
    PREINIT();
    if (!_BCOMBOEDITCHOICE::INIT(oOwner, "WINLISTDATEPICKER")) return false;
    ODCTANGGAL = OwnControl(std::make_unique<MONTHCALENDAR>(this, kCalendarId));
    ODCTANGGAL->HyperLabel(HYPERLABEL("TANGGAL"_sym));
    ODCTANGGAL->FONT(std::make_shared<class FONT>(8, "Tahoma"));
    CAPTION("");
    HyperLabel(HYPERLABEL("WINLISTDATEPICKER"_sym));
    POSTINIT(Value(RefTo(oOwner)), uExtra);
    return true;
}

void WINLISTDATEPICKER::RANGE(Date dMin, Date dMax) {
    auto systemTime = [](Date d) {
        SYSTEMTIME t{};
        t.wYear = WORD(d.Year());
        t.wMonth = WORD(d.Month());
        t.wDay = WORD(d.Day());
        return t;
    };
    // Both ends go in one message with GDTR_MIN | GDTR_MAX; only year, month and day are filled,
    // and the zero-initialised time fields stay zero.
    SYSTEMTIME range[2] = {systemTime(dMin), systemTime(dMax)};
    ::SendMessageA(ODCTANGGAL->HANDLE(), MCM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(range));
}

void WINLISTDATEPICKER::BUTTONPILIH() {
    // An owner that is not a date entry gets no date, but the choice still closes as accepted.
    if (auto* edit = dynamic_cast<_SLEDATEENTRY*>(OWNER())) edit->DATESELECT(ODCTANGGAL->SELECTEDDATE());
    DOCLOSE(Value(true));
}

LRESULT WINLISTDATEPICKER::CONTROLNOTIFY(EVENT& oEvent) {
    const auto* header = reinterpret_cast<const NMHDR*>(oEvent.LPARAM());
    // Only a selection from this picker's own calendar picks; other notifications go to the base
    // dispatch.
    if (header->code == UINT(MCN_SELECT) && header->hwndFrom == ODCTANGGAL->HANDLE()) {
        BUTTONPILIH();
        return 0;
    }
    return _BCOMBOEDITCHOICE::DISPATCH(oEvent);
}

LRESULT WINLISTDATEPICKER::DISPATCH(EVENT& oEvent) {
    // ODCTANGGAL is null until INIT has made it, so a notification arriving before then goes
    // straight to the base class.
    if (oEvent.MESSAGE() == WM_NOTIFY && ODCTANGGAL) return CONTROLNOTIFY(oEvent);
    return _BCOMBOEDITCHOICE::DISPATCH(oEvent);
}

DEFINE_CLASS(_SLEDATEENTRY)
DEFINE_CLASS(WINLISTDATEPICKER)
DECLARE_METHODS(WINLISTDATEPICKER, BUTTONPILIH)

}  // namespace brinsolate
