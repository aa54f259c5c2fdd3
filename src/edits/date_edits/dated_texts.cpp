/*
 * Implements the date edits that keep other controls in step with their date. _SLETANGGAL sends
 * each value assignment, each companion setter and each focus loss into ASSIGNINFOEX, which
 * rewrites every companion that is set from the current date. The from/to edits run the base focus
 * handling first, so the companions are refreshed before the date is copied into the "to" edit.
 * _SLEWEEK works the same way through ASSIGNEX, with the date seven days on.
 */
#include "edits/date_edits/dated_texts.h"

#include <cctype>
#include <string>

#include "core/helpers/date_names.h"
#include "core/helpers/date_texts.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/text_case.h"

namespace brinsolate {
namespace {

// A value that is not a date reads as the empty date.
Date DateIn(const _SINGLELINEEDIT& edit) {
    const Value value = edit.VALUE();
    return value.IsDate() ? value.AsDate() : Date();
}

// The "to" edit takes the date when it holds none.
void CopyIntoEmpty(const _SINGLELINEEDIT& from, _SINGLELINEEDIT* to) {
    // A null "to" edit, or one that already holds a date, is left alone; this copy never
    // overwrites.
    if (to && DateIn(*to).IsEmpty()) to->VALUE(Value(DateIn(from)));
}

}  // namespace

// --- _SLETANGGAL -------------------------------------------------------------------

_SLETANGGAL::_SLETANGGAL(WINDOW* owner, int id) : _SLEDATEENTRY(owner, id) { StartToday(); }

_SLETANGGAL::_SLETANGGAL(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _SLEDATEENTRY(owner, id, origin, size, style) {
    StartToday();
}

void _SLETANGGAL::StartToday() { VALUE(Value(Today())); }

// Overridden so that every assignment, StartToday's in the constructor included, refreshes the
// companions; they are still null at that point.
void _SLETANGGAL::VALUE(const Value& x) {
    _SLEDATEENTRY::VALUE(x);
    ASSIGNINFOEX();
}

void _SLETANGGAL::SLEINFOEX(_SINGLELINEEDIT* oEdit) {
    // Each setter refreshes at once, so a companion attached after the date was set shows it
    // straight away.
    infoEdit_ = oEdit;
    ASSIGNINFOEX();
}

void _SLETANGGAL::FTINFOHARI(FIXEDTEXT* oText) {
    dayText_ = oText;
    ASSIGNINFOEX();
}

void _SLETANGGAL::FTINFOEX(FIXEDTEXT* oText) {
    dateText_ = oText;
    ASSIGNINFOEX();
}

void _SLETANGGAL::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    _SLEDATEENTRY::FOCUSCHANGE(e);
    // Only on leaving: text typed into the edit reaches the companions when the focus goes.
    if (!e.GOTFOCUS()) ASSIGNINFOEX();
}

void _SLETANGGAL::ASSIGNINFOEX() {
    const Date date = DateIn(*this);
    const bool empty = date.IsEmpty();
    // An empty date blanks each companion instead of formatting it; SHOWLONGTEXT picks the
    // RETDATESTRING format.
    if (infoEdit_) infoEdit_->VALUE(Value(empty ? std::string() : RETDATESTRING(date, SHOWLONGTEXT ? 31 : 30)));
    if (dayText_) dayText_->CAPTION(empty ? std::string() : UpperText(DAYTEXTEX(date, true, 0)));
    if (dateText_) dateText_->CAPTION(empty ? std::string() : UpperText(RETDATESTRING(date, 13)));
}

// --- From/to pairs ------------------------------------------------------------------

void _SLEFROMTO::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    _SLETANGGAL::FOCUSCHANGE(e);
    // Runs after the base handler, so the companions have already been refreshed.
    if (!e.GOTFOCUS()) CopyIntoEmpty(*this, to_);
}

void _SLETANGGALSEARCH::SLETANGGAL2(_SINGLELINEEDIT* oTo) {
    to_ = oTo;
    // Unlike CopyIntoEmpty, this overwrites whatever the "to" edit holds, even with the empty
    // date.
    if (to_) to_->VALUE(Value(DateIn(*this)));
}

void _SLETANGGALSEARCH::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    _SLETANGGAL::FOCUSCHANGE(e);
    if (!e.GOTFOCUS()) CopyIntoEmpty(*this, to_);
}

// --- _SLEWEEK -------------------------------------------------------------------------

_SLEWEEK::_SLEWEEK(WINDOW* owner, int id) : _SINGLELINEEDIT(owner, id) { VALUE(Value(Today())); }

_SLEWEEK::_SLEWEEK(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _SINGLELINEEDIT(owner, id, origin, size, style) {
    VALUE(Value(Today()));
}

// Overridden so that every assignment also moves the companion.
void _SLEWEEK::VALUE(const Value& x) {
    _SINGLELINEEDIT::VALUE(x);
    ASSIGNEX();
}

void _SLEWEEK::SLEEX(_SINGLELINEEDIT* oEdit) {
    weekLater_ = oEdit;
    ASSIGNEX();
}

void _SLEWEEK::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    _SINGLELINEEDIT::FOCUSCHANGE(e);
    if (!e.GOTFOCUS()) ASSIGNEX();
}

// The companion is overwritten on every call, whatever it held before.
void _SLEWEEK::ASSIGNEX() {
    // The empty date stays empty rather than becoming some date a week on.
    if (weekLater_) weekLater_->VALUE(Value(DateIn(*this).AddDays(7)));
}

DEFINE_CLASS(_SLETANGGAL)
DEFINE_CLASS(_SLEFROMTO)
DEFINE_CLASS(_SLETANGGALSEARCH)
DEFINE_CLASS(_SLEWEEK)

}  // namespace brinsolate
