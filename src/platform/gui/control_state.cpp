// What the framework asks of every control: places, styles, focus and the
// value a disabled field reads.
#include "platform/gui/control.h"
#include "platform/gui/custom_control.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/text_control.h"
#include "platform/gui/window_style.h"

namespace brinsolate {

// The two controls exchange origins, then SetWindowPos puts this window directly after other in
// the z-order, which dialogs also use as the tab order.
void CONTROL::CHANGEPOSITION(CONTROL& other) {
    const POINT mine = ORIGIN();
    ORIGIN(other.ORIGIN());
    other.ORIGIN(mine);
    ::SetWindowPos(HANDLE(), other.HANDLE(), 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

void CONTROL::SHOWORHIDE(bool lShow) {
    if (lShow) SHOW();
    else HIDE();
}

bool CONTROL::OWNEROK() const {
    const auto* dialog = dynamic_cast<const DIALOGWINDOW*>(OWNER());
    // An owner that is not a DIALOGWINDOW, or no owner at all, counts as OK.
    return !(dialog && dialog->DIALOGENDED());
}

void CONTROL::REDRAWCONTROL(bool lErase) { ::InvalidateRect(HANDLE(), nullptr, lErase); }

bool CONTROL::ISGOTFOCUS() const { return HANDLE() && ::GetFocus() == HANDLE(); }

bool CONTROL::HASSTYLE(int32_t nStyle) const { return VOHASSTYLE(HANDLE(), nStyle); }

bool CONTROL::HASSTYLEEX(int32_t nStyle) const { return VOHASSTYLEEX(HANDLE(), nStyle); }

// Enabled means WS_DISABLED is absent from the window style.
bool CONTROL::ISENABLE() const { return !HASSTYLE(WS_DISABLED); }

namespace {

// The empty value of a value's type, as a disabled field reads.
Value EmptyOfType(const Value& value) {
    if (value.IsString()) return Value("");
    if (value.IsDate()) return Value(Date());
    if (value.IsLogic()) return Value(false);
    // Anything that is not a string, date or logic value, numbers included, reads as 0.
    return Value(0);
}

}  // namespace

Value CONTROL::VALUEONSTATE() const {
    const Value value = VALUE();
    // VALUE is read in either case, so its type chooses the empty value; for example, a disabled
    // check box reads FALSE.
    return ISENABLE() ? value : EmptyOfType(value);
}

Value CONTROL::VALUEONSTATEEX() const {
    const Value value = VALUE();
    return ISENABLE() && ISVISIBLE() ? value : EmptyOfType(value);
}

void TEXTCONTROL::STVENABLE(const Value& nColor) {
    // An empty colour argument gives code 0 (black), whereas STVDISABLE defaults to 1 (grey).
    TEXTCOLOR(COLOR(nColor.Empty() ? 0 : nColor.AsLong()));
    // ES_READONLY is removed first, then WS_DISABLED, which SETSTYLE turns into
    // EnableWindow(TRUE).
    SETSTYLE(ES_READONLY, false);
    SETSTYLE(WS_DISABLED, false);
}

void TEXTCONTROL::STVDISABLE(const Value& nColor) {
    TEXTCOLOR(COLOR(nColor.Empty() ? 1 : nColor.AsLong()));
    // Both bits go in one call: SETSTYLE disables the window and writes ES_READONLY into its
    // style.
    SETSTYLE(WS_DISABLED | ES_READONLY, true);
}

// Answers the requested visibility, not whether the window ended up visible.
bool CUSTOMCONTROL::CCVISIBLE(bool lVisible) {
    SHOWORHIDE(lVisible);
    return lVisible;
}

}  // namespace brinsolate
