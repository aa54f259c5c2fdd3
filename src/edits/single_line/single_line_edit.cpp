// The single-line edit's value, focus, selection, read-only variants,
// listeners and its event router.
#include "edits/single_line/single_line_edit.h"

#include "core/helpers/string_helpers.h"
#include "platform/gui/app.h"
#include "platform/gui/window.h"
#include "platform/runtime/scoped_flag.h"

namespace brinsolate {
namespace {

// The empty value a disabled or hidden field answers for its type.
Value EmptyFieldValue(const Value& value) {
    if (value.IsDate()) return Value(Date());
    if (value.IsString()) return Value("");
    return Value(0);
}

}  // namespace

_SINGLELINEEDIT::_SINGLELINEEDIT(WINDOW* owner, int id) : SINGLELINEEDIT(owner, id) { OVERWRITE(1); }

_SINGLELINEEDIT::_SINGLELINEEDIT(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : SINGLELINEEDIT(owner, id, origin, size, style) {
    OVERWRITE(1);
}

_SINGLELINEEDIT::~_SINGLELINEEDIT() {
    // A window made in code outlives this part of the object: it is
    // destroyed by the control base, when this class no longer sees it go.
    if (HANDLE() && ::IsWindow(HANDLE())) WriteRememberedValue();
}

// --- Value ---------------------------------------------------------------------

Value _SINGLELINEEDIT::VALUE() const {
    const Value value = SINGLELINEEDIT::VALUE();
    if (!value.IsString()) return value;
    const std::string& text = value.AsString();
    const std::size_t first = text.find_first_not_of(' ');
    return Value(first == std::string::npos ? std::string() : text.substr(first));
}

void _SINGLELINEEDIT::VALUE(const Value& x) {
    if (RefusedByPicture(x)) return;  // nor do the sign flags change
    if (!keysDefined_ && x.IsDate()) {
        OVERWRITE(2);
        PICTURE("99/99/9999");
    }
    if (x.IsNumeric()) allowMinus_ = minus_ = x < Value(0);
    SetPlainValue(x);
    CHECKVALUE();
    if (!keysDefined_) {
        DefineKeysFor(x);
        keysDefined_ = true;
    }
    KeepIfNotEmpty();
}

void _SINGLELINEEDIT::DefineKeysFor(const Value& first) {
    DEFINENEWKEY("F1", "Show Single Line Edit Set Key list");
    DEFINENEWKEY("F2", "Return to First Set Value");
    DEFINENEWKEY("F4", "Repeat Last Value");
    // A number's F12 ("Getting Global Copied Value") is not listed: no part
    // of the program gives the key a meaning there.
    if (first.IsDate()) DEFINENEWKEY("F12", "Set Value to Today");
}

void _SINGLELINEEDIT::KeepIfNotEmpty() {
    const Value now = VALUE();
    if (!now.Empty()) lastValue_ = now;
}

Value _SINGLELINEEDIT::VALUESYSTEMENTRY(const Value& x) {
    // The edit's own checks run inside, and may throw or make a system entry of their own.
    const ScopedFlag systemEntry(systemEntry_);
    VALUE(x);
    return x;
}

Value _SINGLELINEEDIT::GETVALUE(bool lCheckState) const {
    const Value value = VALUE();
    if (ISVISIBLE() && !value.IsNil() && (!lCheckState || ISENABLE())) return value;
    return EmptyFieldValue(value);
}

std::string _SINGLELINEEDIT::GETTEXT(bool lCheckState) const {
    return ISVISIBLE() && (!lCheckState || ISENABLE()) ? TEXTVALUE() : std::string();
}

// --- Focus and selection -----------------------------------------------------------

void _SINGLELINEEDIT::SELECTFULL() {
    if (!HoldsText()) {
        SELECTION({0, -1});
        return;
    }
    const std::string text = TEXTVALUE();
    const std::size_t last = text.find_last_not_of(' ');
    SELECTION({0, last == std::string::npos ? 0 : int(last + 1)});
}

void _SINGLELINEEDIT::SETFOCUS() {
    SELECTFULL();
    SINGLELINEEDIT::SETFOCUS();
}

void _SINGLELINEEDIT::CURSORGOEND() {
    const int end = int(CURRENTTEXT().size());
    SELECTION({end, end});
}

void _SINGLELINEEDIT::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    SINGLELINEEDIT::FOCUSCHANGE(e);  // takes the typed text when the focus leaves
    if (e.GOTFOCUS()) TakeFocus();
    else LoseFocus();
}

void _SINGLELINEEDIT::TakeFocus() {
    entry_ = {};
    firstTime_ = true;
    selectOnClick_ = true;
    if (firstSetValue_.IsNil()) firstSetValue_ = VALUE();
    SELECTFULL();
    if (brushGotFocus_ && !READONLY()) BACKGROUND(brushGotFocus_);
}

void _SINGLELINEEDIT::LoseFocus() {
    if (brushLostFocus_ && !READONLY()) BACKGROUND(brushLostFocus_);
    CHECKVALUE();
    if (MAKENICEUPPER && HoldsText()) VALUE(Value(::brinsolate::MAKENICEUPPER(VALUE().AsString(), {})));
    KeepIfNotEmpty();
    if (hideLostFocus_) HIDE();
}

void _SINGLELINEEDIT::MOUSEBUTTONUP(EVENT& e) {
    SINGLELINEEDIT::MOUSEBUTTONUP(e);
    if (e.MESSAGE() != WM_LBUTTONUP || (HoldsText() && !selectOnClick_)) return;
    SELECTFULL();
    selectOnClick_ = false;
}

// WM_SETFOCUS with DISABLETABSTOP: coming from the control before it in the
// tab order the focus goes on forward, from anywhere else back.
void _SINGLELINEEDIT::PassFocusOn(HWND previous) const {
    HWND surface = OWNER() ? OWNER()->SurfaceHandle() : ::GetParent(HANDLE());
    const bool forward = previous == ::GetNextDlgTabItem(surface, HANDLE(), TRUE);
    PostToQueue(surface, WM_NEXTDLGCTL, forward ? 0 : 1, 0);
}

// --- Read-only variants --------------------------------------------------------------

void _SINGLELINEEDIT::READONLY(bool lReadOnly) { SINGLELINEEDIT::READONLY(forceReadOnly_ || lReadOnly); }

void _SINGLELINEEDIT::FORCEREADONLY(bool lForce) {
    forceReadOnly_ = lForce;
    READONLY(lForce);
}

void _SINGLELINEEDIT::READONLYTS(bool lReadOnly) {
    if (!READONLY()) tabStopSaved_ = HASSTYLE(WS_TABSTOP);
    READONLY(lReadOnly);
    SETSTYLE(WS_TABSTOP, !lReadOnly && tabStopSaved_);
}

// --- Listeners ---------------------------------------------------------------------------

void _SINGLELINEEDIT::MEVENT_EDITCHANGE() {
    const std::string text = CURRENTTEXT();
    VALUECHANGED(text != previousText_);
    previousText_ = text;
    for (std::size_t i = 0; i < changeListeners_.size(); ++i) changeListeners_[i]->REEDITCHANGE(CONTROLID());
}

void _SINGLELINEEDIT::MEVENT_KILLFOCUS() {
    for (std::size_t i = 0; i < killFocusListeners_.size(); ++i) killFocusListeners_[i]->REKILLFOCUS(CONTROLID());
}

// --- Events ---------------------------------------------------------------------------------

LRESULT _SINGLELINEEDIT::DISPATCH(EVENT& e) {
    if (e.MESSAGE() == WM_KEYDOWN && e.WPARAM() == VK_F1) {
        ShowKeyHelp();
        return 1;
    }
    if (e.MESSAGE() == WM_CHAR && (e.WPARAM() == 'c' || e.WPARAM() == 'C') && HoldsNumber() && !READONLY()) {
        OpenCalculator();  // the key is used up whatever the calculator's result
        return 1;
    }
    if (HoldsText() && !DISPATCHSTRING(e)) return 1;
    if (HoldsDate() && !DISPATCHDATE(e)) return 1;
    if (HoldsNumber() && !DISPATCHNUMERIC(e)) return 1;
    switch (e.MESSAGE()) {
        case WM_KEYDOWN:
            if (READONLY()) break;
            if (e.WPARAM() == VK_F2) {
                GOTO_FIRSTSETVALUE();
                return 1;
            }
            if (e.WPARAM() == VK_F4) {
                GOTO_LASTLOSTFOCUSVALUE();
                return 1;
            }
            break;
        case WM_SETFOCUS:
            if (disableTabStop_) PassFocusOn(reinterpret_cast<HWND>(e.WPARAM()));
            gotFocus_ = true;
            break;
        case WM_ENABLE:
            if (flat_ || bottomLine_) REDRAWCONTROL(true);
            break;
        case WM_PAINT:
            if (!flat_ && !bottomLine_) break;
            DRAWSINGLELINEEDIT();
            return 0;
        case WM_KILLFOCUS:
            gotFocus_ = false;
            if (flat_ || bottomLine_) REDRAWCONTROL();
            break;
        case WM_DESTROY: WriteRememberedValue(); break;
        default: break;
    }
    return SINGLELINEEDIT::DISPATCH(e);
}

DEFINE_CLASS(_SINGLELINEEDIT)

}  // namespace brinsolate
