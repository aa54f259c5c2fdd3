/*
 * Wraps the platform list box so that every selection change reaches the owner. CURRENTITEMNO,
 * VALUE and focus loss send kListBoxSelChanged at once, while deletions and clearing queue it from
 * DISPATCH. FILLUSING refills through FillItems; when asked to keep, it restores the prior numeric
 * value or a fallback, and INITVALUE then fills a still empty selection in three steps. DISPATCH
 * also turns a right click into a selection and hands mouse clicks to the owner's event target.
 */
#include "choices/list_box/framework_list_box.h"

#include "choices/choice_basics/remembered_default.h"
#include "core/private_messages.h"
#include "platform/gui/app.h"
#include "windows/window_base/control_events.h"

namespace brinsolate {

int _LISTBOX::ADDITEM(const std::string& cText, int nPosition, const Value& uReturnValue) {
    return LISTBOX::ADDITEM(cText.empty() ? " " : cText, nPosition, uReturnValue);
}

void _LISTBOX::CURRENTITEMNO(int nItem) {
    LISTBOX::CURRENTITEMNO(nItem);
    MEVENT_SELCHANGE();
}

Value _LISTBOX::VALUE() const { return ISVISIBLE() ? LISTBOX::VALUE() : Value(0); }

void _LISTBOX::VALUE(const Value& uValue) {
    // Selected without the notice of CURRENTITEMNO: the owner hears of it once, below.
    LISTBOX::CURRENTITEMNO(FindValue(uValue));
    std::string text = CURRENTTEXT();
    // Trailing blanks go, so an item added as "" (kept as one blank) counts as empty. On an
    // all-blank text find_last_not_of gives npos, and the +1 wraps to 0, erasing everything.
    text.erase(text.find_last_not_of(' ') + 1);
    if (NOTALLOWEMPTY && text.empty()) CURRENTITEMNO(1);
    else MEVENT_SELCHANGE();
}

Value _LISTBOX::GETVALUE(bool lCheckEnabled) const {
    const Value value = VALUE();
    if (!value.IsNumeric() || (lCheckEnabled && !ISENABLE()) || !ISVISIBLE()) return Value(0);
    return value;
}

void _LISTBOX::SELECTITEM(const Value& uValue) {
    if (const int item = FindValue(uValue)) SELECTITEMNO(item);
}

bool _LISTBOX::SELECTITEMNO(int nItem) {
    if (nItem <= 0 || !HANDLE()) return false;
    // A zero-based range of one item, added to the current selection; LB_SELITEMRANGE answers
    // LB_ERR on a single-selection list box, so this returns false there.
    return ::SendMessageA(HANDLE(), LB_SELITEMRANGE, TRUE, MAKELPARAM(nItem - 1, nItem - 1)) != LB_ERR;
}

void _LISTBOX::SETTABS(int nTabStop, int nCount) {
    ::SendMessageA(HANDLE(), LB_SETTABSTOPS, WPARAM(nCount), reinterpret_cast<LPARAM>(&nTabStop));
}

void _LISTBOX::FILLUSING(const Array& aContents, bool lKeep, bool lNone, const Array& aExcluded, const Value& uFallback,
                         std::optional<std::string> cNoneText, std::optional<std::int32_t> nNoneValue) {
    if (cNoneText) NONETEXT = *cNoneText;
    if (nNoneValue) NONEVALUE = *nNoneValue;
    // The value to restore is decided before the list changes; a text keeps nothing.
    const Value current = LISTBOX::VALUE();
    const bool keep = lKeep && !current.IsString();
    const Value restore = current.IsNumeric() ? current : uFallback;
    FillItems(ChoiceItems(aContents, lNone, NoneEntry{NONETEXT, NONEVALUE}, aExcluded));
    if (!keep) return;
    if (!restore.IsNil()) VALUE(restore);
    INITVALUE();
}

void _LISTBOX::INITVALUE() {
    // Each step runs only when the one before found no item, and every VALUE or CURRENTITEMNO call
    // here notifies the owner.
    if (LISTBOX::CURRENTITEMNO() == 0) VALUE(Value(NONEVALUE));
    if (LISTBOX::CURRENTITEMNO() == 0) VALUE(VALUEDEFAULT());
    if (LISTBOX::CURRENTITEMNO() == 0) CURRENTITEMNO(1);
}

Value _LISTBOX::VALUEDEFAULT() const {
    const std::int32_t stored = remembered_default::Read(*this);
    return stored == remembered_default::kNone ? LISTBOX::VALUE() : Value(stored);
}

void _LISTBOX::HyperLabel(HYPERLABEL oHyperLabel) {
    LISTBOX::HyperLabel(std::move(oHyperLabel));
    INITVALUE();
}

void _LISTBOX::MEVENT_SELCHANGE() {
    if (OWNER()) ::SendMessageA(OWNER()->HANDLE(), msg::kListBoxSelChanged, WPARAM(CONTROLID()), 0);
}

void _LISTBOX::PostChanged() const {
    if (OWNER()) PostToQueue(OWNER()->HANDLE(), msg::kListBoxSelChanged, WPARAM(CONTROLID()), 0);
}

void _LISTBOX::FOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) {
    LISTBOX::FOCUSCHANGE(oEvent);
    // CURRENTITEMNO(0) notifies the owner before the selection is cleared.
    if (!lostFocusNoSelection_ || oEvent.GOTFOCUS()) return;
    CURRENTITEMNO(0);
    CLEARSELECTION();
}

LRESULT _LISTBOX::DISPATCH(EVENT& oEvent) {
    const UINT message = oEvent.MESSAGE();
    if (message == WM_RBUTTONDOWN) {
        // Only a point on an item selects (the high word marks a point past the items).
        const LRESULT hit = ::SendMessageA(HANDLE(), LB_ITEMFROMPOINT, 0, oEvent.LPARAM());
        // The low word is zero-based, hence the +1. This runs before the read-only check, so a
        // right click selects even in a read-only list box.
        if (HIWORD(hit) == 0) CURRENTITEMNO(int(LOWORD(hit)) + 1);
    }
    if (readOnly_.Swallows(*this, message)) return 1;
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
        // On a data window the form surface owns the list; the data window hears it.
        WINDOW* owner = OWNER() ? OWNER()->ControlEventTarget() : nullptr;
        if (auto* hooks = dynamic_cast<ControlEventHooks*>(owner)) hooks->LISTBOXMOUSEBUTTONDOWN(this, int(message));
    } else if (message == LB_DELETESTRING || message == LB_RESETCONTENT) {
        // Queued rather than sent: the base dispatch below has not yet deleted anything when this
        // runs.
        PostChanged();
    }
    return LISTBOX::DISPATCH(oEvent);
}

DEFINE_CLASS(_LISTBOX)
DECLARE_ACCESSES(_LISTBOX, READONLY, ENTERTOSELECT, LOSTFOCUSNOSELECTION)

}  // namespace brinsolate
