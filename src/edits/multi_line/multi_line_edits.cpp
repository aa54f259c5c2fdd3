/*
 * Implements the multi-line edit getters that answer an empty value while the edit is hidden or
 * disabled, the trimming of CR LF pairs at both ends, and the month calendar's focus and selection
 * handling. The calendar raises FOCUSCHANGE itself once the platform has handled WM_SETFOCUS or
 * WM_KILLFOCUS, and on a lost focus that handler may hide it.
 */
#include "edits/multi_line/multi_line_edits.h"

namespace brinsolate {
namespace {

// Strips whole CR LF pairs only: "\r\n\r\nab\r\n" gives "ab", while a lone "\n" at either end
// stays.
std::string WithoutOuterLineBreaks(std::string text) {
    while (text.compare(0, 2, "\r\n") == 0) text.erase(0, 2);
    while (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.erase(text.size() - 2);
    return text;
}

// The empty date, the empty string, or 0 for every other type, nil included.
Value EmptyOfType(const Value& value) {
    if (value.IsDate()) return Value(Date());
    if (value.IsString()) return Value(std::string());
    return Value(0);
}

}  // namespace

std::string _MULTILINEEDIT::GETTEXT(bool lCheckState) const {
    return ISVISIBLE() && (!lCheckState || ISENABLE()) ? TEXTVALUE() : std::string();
}

Value _MULTILINEEDIT::GETVALUE(bool lCheckState) const {
    const Value value = VALUE();
    if ((!lCheckState || ISENABLE()) && ISVISIBLE() && !value.IsNil()) return value;
    return EmptyOfType(value);
}

std::string _MULTILINEEDIT::VALUETRIM() const {
    const Value value = VALUE();
    return WithoutOuterLineBreaks(value.IsString() ? value.AsString() : std::string());
}

std::string _MULTILINEEDIT::TEXTVALUETRIM() const { return WithoutOuterLineBreaks(TEXTVALUE()); }

void _MONTHCALENDAR::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    if (!e.GOTFOCUS() && hideLostFocus_) HIDE();
    MONTHCALENDAR::FOCUSCHANGE(e);
}

void _MONTHCALENDAR::MEVENT_SELCHANGE() {
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->RESELCHANGE(CONTROLID());
}

LRESULT _MONTHCALENDAR::DISPATCH(EVENT& e) {
    const LRESULT result = MONTHCALENDAR::DISPATCH(e);
    if (e.MESSAGE() == WM_SETFOCUS || e.MESSAGE() == WM_KILLFOCUS) {
        FOCUSCHANGEEVENT change(e, this, HANDLE(), e.MESSAGE() == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
        FOCUSCHANGE(change);
    }
    return result;
}

DEFINE_CLASS(_MULTILINEEDIT)
DEFINE_CLASS(_MLEFIXEDTEXT)
DEFINE_CLASS(_MONTHCALENDAR)

}  // namespace brinsolate
