/*
 * Turns read-only mode on and off, managing the tab-stop style. While read-only, edit-type
 * messages are swallowed and only focus the control.
 */
#include "choices/choice_basics/read_only_choice.h"

namespace brinsolate {

void ReadOnlyChoice::Set(CONTROL& control, bool readOnly) {
    // The tab stop is remembered only on leaving the writable state, so a second Set(true) cannot
    // record the already cleared style.
    if (!readOnly_) hadTabStop_ = control.HASSTYLE(WS_TABSTOP);
    readOnly_ = readOnly;
    control.SETSTYLE(WS_TABSTOP, !readOnly_ && hadTabStop_);
}

void ReadOnlyChoice::SetWithTabStop(CONTROL& control, bool readOnly) {
    Set(control, readOnly);
    control.SETSTYLE(WS_TABSTOP, !readOnly);
}

bool ReadOnlyChoice::Swallows(const CONTROL& control, UINT message) const {
    if (!readOnly_) return false;
    if (message != WM_CHAR && message != WM_KEYDOWN && message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK)
        return false;
    control.SETFOCUS();
    return true;
}

}  // namespace brinsolate
