/*
 * Extends the platform combo box with remembered defaults, an optional duplicate box, owner hooks
 * and read-only mode. Init subclasses the edit field with CBEDITWNDPROC. That procedure forwards
 * F4–F12 to the combo, opens the list on typing, and picks the first item matching the typed text
 * on focus loss. Each VALUE assignment is copied to the duplicate and then runs CHECKEVENT,
 * MEVENT_SELCHANGE and the owner's EVENT_COMBOBOX. FILLUSING refills through ChoiceItems and can
 * restore the value from before the fill, the registry default, or a fallback. DISPATCH paints the
 * flat look itself when FLAT or BOTTOMLINE is set.
 */
#include "choices/combo_box/framework_combo_box.h"

#include <algorithm>
#include <cstring>

#include "choices/choice_basics/choice_items.h"
#include "choices/choice_basics/data_bound_choice.h"
#include "choices/choice_basics/remembered_default.h"
#include "core/private_messages.h"
#include "core/system/key_state.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/window_text.h"
#include "windows/helpers/subclass_window.h"
#include "windows/window_base/control_events.h"

namespace brinsolate {
namespace {

constexpr int kEditHeight = 14;
constexpr WPARAM kDataWindowKey = kEditFieldDataWindowKey;

bool IsFunctionKeyF4ToF12(WPARAM key) { return key >= VK_F4 && key <= VK_F12; }

}  // namespace

_COMBOBOX::_COMBOBOX(WINDOW* oOwner, int xID) : COMBOBOX(oOwner, xID) { Init(); }

_COMBOBOX::_COMBOBOX(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, DWORD kStyle)
    : COMBOBOX(oOwner, xID, oPoint, oDimension, kStyle) {
    Init();
}

void _COMBOBOX::Init() {
    remembered_default::GiveMenu(*this);
    ::SendMessageA(HANDLE(), CB_SETITEMHEIGHT, WPARAM(-1), kEditHeight);
    // Combo styles without an edit field leave editChild_ null, so the edit-field branches in
    // DISPATCH and READONLY do nothing.
    for (HWND child = ::GetWindow(HANDLE(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {};
        ::GetClassNameA(child, name, sizeof name);
        if (::lstrcmpiA(name, "EDIT") != 0) continue;
        editChild_ = child;
        ::SetWindowLongPtrA(child, GWLP_USERDATA, LONG_PTR(msg::kComboEditFieldMarker));
        SUBCLASSWINDOW(child, CBEDITWNDPROC);
    }
}

void _COMBOBOX::CBDUPLICATE(COMBOBOX* oComboBox) {
    duplicate_ = oComboBox;
    // The duplicate takes the current value at once; passing null detaches it.
    if (duplicate_) duplicate_->VALUE(COMBOBOX::VALUE());
}

void _COMBOBOX::VALUE(const Value& uValue) {
    COMBOBOX::VALUE(uValue);
    std::string text = CURRENTTEXT();
    // Trailing spaces are trimmed: "abc  " becomes "abc", and all spaces give npos + 1 = 0,
    // clearing the text.
    text.erase(text.find_last_not_of(' ') + 1);
    // Under NOTALLOWEMPTY, an empty text selects item 1.
    if (NOTALLOWEMPTY && text.empty()) CURRENTITEMNO(1);
    if (duplicate_) duplicate_->VALUE(COMBOBOX::VALUE());
    CHECKEVENT();
    // MEVENT_SELCHANGE calls CHECKEVENT again and re-copies to the duplicate, so an owner's
    // CHECKCOMBOBOX runs twice per assignment.
    MEVENT_SELCHANGE();
    if (auto* hooks = dynamic_cast<ControlEventHooks*>(OWNER())) hooks->EVENT_COMBOBOX(CONTROLID());
}

Value _COMBOBOX::GETVALUE(bool lCheckEnabled) const {
    const Value value = VALUE();
    // Non-numeric values, hidden boxes, and disabled boxes when lCheckEnabled is set all answer 0.
    if (!value.IsNumeric() || (lCheckEnabled && !ISENABLE()) || !ISVISIBLE()) return Value(0);
    return value;
}

bool _COMBOBOX::NOTEMPTY() const {
    // A disabled box always counts as filled.
    if (!ISENABLE()) return true;
    return ITEMCOUNT() > 0 && !VALUE().Empty();
}

void _COMBOBOX::HyperLabel(HYPERLABEL oHyperLabel) {
    COMBOBOX::HyperLabel(std::move(oHyperLabel));
    INITREGVALUE();
}

void _COMBOBOX::FILLUSING(const Array& aContents, bool lKeep, bool lNone, const Array& aExcluded,
                          const Value& uFallback, std::optional<std::string> cNoneText,
                          std::optional<std::int32_t> nNoneValue) {
    // A given none text or value is kept for later fills as well.
    if (cNoneText) NONETEXT = *cNoneText;
    if (nNoneValue) NONEVALUE = *nNoneValue;
    // The value to restore is decided before the list changes; a text keeps nothing.
    const Value current = VALUE();
    // For example, a current value of 3 is restored after the fill. A current nil with a stored 5
    // restores 5, and with no stored default restores uFallback.
    const bool keep = lKeep && !current.IsString();
    Value restore = current;
    if (keep && !current.IsNumeric()) {
        const std::int32_t stored = GETVALUEONREGISTRY(remembered_default::kNone);
        restore = stored == remembered_default::kNone ? uFallback : Value(stored);
    }
    COMBOBOX::FILLUSING(ChoiceItems(aContents, lNone, NoneEntry{NONETEXT, NONEVALUE}, aExcluded));
    if (!keep) return;
    if (!restore.IsNil()) VALUE(restore);
    // Ensures a selection: the stored default, then NONEVALUE, then item 1.
    INITVALUE();
}

void _COMBOBOX::INITVALUE() {
    // Item number 0 is tested after each step, so each fallback runs only when the one before
    // selected nothing.
    if (CURRENTITEMNO() == 0) {
        const std::int32_t stored = GETVALUEONREGISTRY(remembered_default::kNone);
        if (stored != remembered_default::kNone) VALUE(Value(stored));
    }
    if (CURRENTITEMNO() == 0) VALUE(Value(NONEVALUE));
    if (CURRENTITEMNO() == 0) CURRENTITEMNO(1);
}

void _COMBOBOX::INITREGVALUE() {
    // VALUEDEFAULT can itself select item 1 when there is no stored default.
    VALUE(VALUEDEFAULT());
    if (CURRENTITEMNO() == 0) VALUE(Value(NONEVALUE));
    if (CURRENTITEMNO() == 0) CURRENTITEMNO(1);
}

Value _COMBOBOX::VALUEDEFAULT() {
    const std::int32_t stored = GETVALUEONREGISTRY(remembered_default::kNone);
    if (stored != remembered_default::kNone) return Value(stored);
    if (CURRENTITEMNO() == 0) CURRENTITEMNO(1);
    return VALUE();
}

std::int32_t _COMBOBOX::GETVALUEONREGISTRY(std::int32_t nDefault) const {
    const std::int32_t stored = remembered_default::Read(*this);
    return stored == remembered_default::kNone ? nDefault : stored;
}

void _COMBOBOX::READONLY(bool lReadOnly) {
    readOnly_.Set(*this, lReadOnly);
    // The edit field is locked too, so typing stops; CBEDITWNDPROC reads ES_READONLY from it.
    if (editChild_) ::SendMessageA(editChild_, EM_SETREADONLY, lReadOnly, 0);
}

void _COMBOBOX::MEVENT_SELCHANGE() {
    CHECKEVENT();
    // This uses the virtual VALUE, so a subclass's value (0 while hidden in the data-bound boxes)
    // is what the duplicate receives.
    if (duplicate_) duplicate_->VALUE(VALUE());
}

// Hooks no window of the framework defines: an owner of any class may.
void _COMBOBOX::CHECKEVENT() {
    // The owner's hook runs only when the owner derives from ComboBoxOwner.
    if (auto* owner = dynamic_cast<ComboBoxOwner*>(OWNER())) owner->CHECKCOMBOBOX(CONTROLID());
}

void _COMBOBOX::CHECKLOSTFOCUS() {
    if (auto* owner = dynamic_cast<ComboBoxOwner*>(OWNER())) owner->CHECKCBLOSTFOCUS(CONTROLID());
}

LRESULT _COMBOBOX::DISPATCH(EVENT& oEvent) {
    const UINT message = oEvent.MESSAGE();
    const WPARAM wParam = oEvent.WPARAM();
    const bool ownLook = FLAT || BOTTOMLINE;
    // The read-only filter runs first, so the F8 shortcut and forwarded keys are all swallowed
    // while read-only.
    if (readOnly_.Swallows(*this, message)) return 1;
    // Without a numeric value, Ctrl+Shift+F8 falls through to the base class.
    if (message == WM_KEYDOWN && wParam == VK_F8 && ISKEYCONTROLPRESS() && ISKEYSHIFTPRESS() && VALUE().IsNumeric()) {
        SETDEFAULTVALUE();
        return 1;
    }
    if (editChild_) {
        // The forwarded F12 and F4–F12 keys stop here. DataBoundChoice's DISPATCH sees them before
        // calling this, so SHOWDATA still runs.
        if (message == WM_USER && wParam == kDataWindowKey) return 1;
        if (message == WM_KEYDOWN && IsFunctionKeyF4ToF12(wParam)) return 1;
    }
    // This only repaints the flat look; the message still reaches the base class.
    if (message == WM_ENABLE && ownLook) REDRAWCONTROL();
    if (message == WM_PAINT && ownLook) {
        DRAWCOMBOBOX();
        return 0;
    }
    // Focus loss redraws the flat look and runs the owner's lost-focus hook.
    if (message == WM_KILLFOCUS) {
        if (ownLook) REDRAWCONTROL();
        CHECKLOSTFOCUS();
    }
    return COMBOBOX::DISPATCH(oEvent);
}

LRESULT CALLBACK CBEDITWNDPROC(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
    HWND combo = ::GetParent(hWnd);
    if (nMessage == WM_KEYDOWN) {
        // A plain F12 becomes WM_USER 123; with modifiers it falls into the F4–F12 range and is
        // forwarded as a key press. In both cases the edit field still gets the key.
        if (wParam == VK_F12 && ISKEYPUREPRESS()) ::SendMessageA(combo, WM_USER, kDataWindowKey, 0);
        else if (IsFunctionKeyF4ToF12(wParam)) ::SendMessageA(combo, WM_KEYDOWN, wParam, lParam);
    }
    const bool readOnly = (::GetWindowLongPtrA(hWnd, GWL_STYLE) & ES_READONLY) != 0;
    // Typing a character drops the list down if it is closed, unless the field is read-only.
    if (!readOnly && nMessage == WM_CHAR && !::SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0))
        ::SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    // The edit field handles the message first; the focus-loss work below runs afterwards.
    const LRESULT result = CallReplacedProcedure(CBEDITWNDPROC, hWnd, nMessage, wParam, lParam);
    if (readOnly || nMessage != WM_KILLFOCUS) return result;

    const std::string typed = WindowText(combo);
    std::string selected;
    const LRESULT current = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (current != CB_ERR) {
        // Room is made for the terminator, and an error length of -1 is clamped to 0; the string
        // is then cut at strlen.
        selected.resize(std::size_t(std::max<LRESULT>(0, ::SendMessageA(combo, CB_GETLBTEXTLEN, current, 0))) + 1);
        ::SendMessageA(combo, CB_GETLBTEXT, current, reinterpret_cast<LPARAM>(selected.data()));
        selected.resize(std::strlen(selected.c_str()));
    }
    if (typed != selected) {
        // The first item beginning with the typed text, case ignored.
        const LRESULT found =
            ::SendMessageA(combo, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(typed.c_str()));
        if (found != CB_ERR) {
            ::SendMessageA(combo, CB_SETCURSEL, found, 0);
            ::SendMessageA(::GetParent(combo), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(combo));
        }
    }
    // The lost-focus hook also runs when the focus leaves from the edit field.
    if (auto* box = dynamic_cast<_COMBOBOX*>(GetControlByHandle(combo))) box->CHECKLOSTFOCUS();
    return result;
}

DEFINE_CLASS(_COMBOBOX)
DECLARE_ACCESSES(_COMBOBOX, READONLY)

}  // namespace brinsolate
