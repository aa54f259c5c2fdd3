// _DIALOGWINDOW: construction, showing, ending and closing, control lookup.
#include "windows/dialog/dialog_window.h"

#include <memory>
#include <string>

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "platform/gui/control.h"
#include "platform/gui/help_display.h"
#include "platform/gui/icon.h"
#include "platform/gui/pointer.h"
#include "platform/runtime/value_text.h"
#include "windows/window_base/control_contracts.h"
#include "windows/window_base/system_menu.h"

namespace brinsolate {

_DIALOGWINDOW::_DIALOGWINDOW() = default;
_DIALOGWINDOW::~_DIALOGWINDOW() = default;

// The busy pointer stays until SHOW switches it back to the arrow.
void _DIALOGWINDOW::PREINIT() {
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    DIALOGWINDOW::PREINIT();
}

// LMODALINIT and SYMNAME are set before the platform dialog is created, so they hold even when
// creation fails; after a failure the system menu, icon and INITDB are skipped.
bool _DIALOGWINDOW::INIT(const WindowOwner& oOwner, const RESOURCEID& xResourceID, bool lModal) {
    LMODALINIT = lModal;
    SYMNAME = Symbol(ClassName());
    if (!DIALOGWINDOW::INIT(oOwner, xResourceID, lModal)) return false;

    AddFrameworkSystemMenuItems(HANDLE());
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_MONEY"), DIMENSION{16, 16}));
    // LCHILDSTYLE decides whether DIALOGENDED also asks the owner.
    LCHILDSTYLE = (::GetWindowLongPtrA(HANDLE(), GWL_STYLE) & WS_CHILD) != 0;
    INITDB();
    return true;
}

// The control cache is filled before the base POSTINIT, and POSTINITED is set only once both have
// run.
void _DIALOGWINDOW::POSTINIT(const Value&, const Value&) {
    GETALLCONTROLS();
    DIALOGWINDOW::POSTINIT();
    POSTINITED = true;
}

void _DIALOGWINDOW::SHOW(int kShowState) {
    // The owner's buttons change only when LOWNERPBDISABLE is set, an owner exists and INIT was
    // modal; each child implementing OwnerFocusLook is recorded so OWNERPBRESTORE can undo exactly
    // those.
    if (LOWNERPBDISABLE && OWNER() && LMODALINIT) {
        for (CONTROL* child : OWNER()->GETALLCHILDREN()) {
            if (auto* button = dynamic_cast<OwnerFocusLook*>(child)) {
                AOWNERPUSHBUTTONS.push_back(child);
                button->OWNERLOSTFOCUSDISABLE(true);
            }
        }
    }
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
    // A modal dialog counts as shown during its modal loop, since the base SHOW returns only after
    // the close; a modeless one counts as shown only once the base SHOW returns.
    LSHOWN = ISMODAL();
    // With DS_CENTER the dialog is centred first and shown in the default state, so kShowState is
    // not used.
    if (HANDLE() && (::GetWindowLongPtrA(HANDLE(), GWL_STYLE) & DS_CENTER)) {
        CentreOnParent();
        DIALOGWINDOW::SHOW();
    } else {
        DIALOGWINDOW::SHOW(kShowState);
    }
    // A modal loop that ended on WM_QUIT destroys the dialog without CLOSE;
    // the owner's buttons must not keep their inactive look then either.
    if (ISMODAL()) OWNERPBRESTORE();
    LSHOWN = true;
}

// Example: a 400×300 dialog over an 800×600 parent at (100,50) goes to x = 100 + (800−400)/2 =
// 300, y = 50 + (600−300)/2 = 200.
void _DIALOGWINDOW::CentreOnParent() {
    RECT dialog{};
    ::GetWindowRect(HANDLE(), &dialog);
    const long width = dialog.right - dialog.left;
    const long height = dialog.bottom - dialog.top;

    RECT reference{};
    long referenceWidth = 0, referenceHeight = 0;
    if (HWND parent = ::GetParent(HANDLE())) {
        ::GetWindowRect(parent, &reference);
        referenceWidth = reference.right - reference.left;
        referenceHeight = reference.bottom - reference.top;
    }
    // Without a parent both reference sizes stay 0, so the work area is used; so it is when the
    // parent is not larger than the dialog in both directions, e.g. a 300-wide parent for a
    // 400-wide dialog.
    if (referenceWidth <= width || referenceHeight <= height) {
        // The work area's size, counted from the screen's top-left corner.
        RECT workArea{};
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
        referenceWidth = workArea.right - workArea.left;
        referenceHeight = workArea.bottom - workArea.top;
        reference.left = reference.top = 0;
    }
    ::SetWindowPos(HANDLE(), nullptr, reference.left + (referenceWidth - width) / 2,
                   reference.top + (referenceHeight - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void _DIALOGWINDOW::ENDDIALOG(int nResult) {
    RESULT(nResult);
    // LENDED is set before WM_CLOSE is sent, so the close handling already sees the dialog as
    // ended.
    LENDED = true;
    if (HANDLE()) ::SendMessageA(HANDLE(), WM_CLOSE, 0, 0);
    // A close that QUERYCLOSE refused leaves the dialog open, and so not ended.
    if (ACTIVE()) LENDED = false;
}

bool _DIALOGWINDOW::DIALOGENDED() const {
    // The own flag answers when set, and always for a dialog that is not a child window; a child
    // without an owner is not ended, a child of a dialog asks that dialog, and a child of any
    // other owner counts as ended once that owner is inactive.
    if (LENDED || !LCHILDSTYLE) return LENDED;
    WINDOW* owner = OWNER();
    if (!owner) return false;
    if (const auto* dialog = dynamic_cast<const _DIALOGWINDOW*>(owner)) return dialog->DIALOGENDED();
    return !owner->ACTIVE();
}

void _DIALOGWINDOW::ESCEXIT() {
    const bool hasSystemMenu = (::GetWindowLongPtrA(HANDLE(), GWL_STYLE) & WS_SYSMENU) != 0;
    // Esc ends the dialog only while allowed and when the dialog has a system menu or direct Esc
    // exit is set; every cached control with the hook hears ESCEXITCONTROL before ENDDIALOG(0).
    if (!allowedEscExit_ || !(hasSystemMenu || escExitDirect_)) return;
    for (CONTROL* control : AMYCONTROLS)
        if (auto* hook = dynamic_cast<EscExitControlHook*>(control)) hook->ESCEXITCONTROL();
    ENDDIALOG(0);
}

void _DIALOGWINDOW::CLOSE(EVENT& oEvent) {
    // Owner buttons are restored first; then the cache, background bitmap and status line are
    // dropped, the owner hears CLOSEWINDOW, and the base CLOSE runs last.
    OWNERPBRESTORE();
    AMYCONTROLS.clear();
    background_.reset();
    OSTATUSBAR.reset();
    if (auto* owner = dynamic_cast<DialogCloseHook*>(OWNER())) owner->CLOSEWINDOW(this);
    DIALOGWINDOW::CLOSE(oEvent);
}

void _DIALOGWINDOW::OWNERPBRESTORE() {
    // Every recorded entry was added in SHOW only after it proved to be an OwnerFocusLook;
    // clearing makes a second call, as after SHOW and then CLOSE, do nothing.
    for (CONTROL* button : AOWNERPUSHBUTTONS) dynamic_cast<OwnerFocusLook&>(*button).OWNERLOSTFOCUSDISABLE(false);
    AOWNERPUSHBUTTONS.clear();
}

void _DIALOGWINDOW::GETALLCONTROLS() {
    // CLOSE clears the cache, so a call after it collects the children again.
    if (AMYCONTROLS.empty()) AMYCONTROLS = GETALLCHILDREN();
}

std::shared_ptr<HELPDISPLAY> _DIALOGWINDOW::HELPDISPLAY() const {
    // Falls back one step to the owner's HELPDISPLAY, which for a dialog owner may itself fall
    // back further.
    if (auto own = WINDOW::HELPDISPLAY()) return own;
    return OWNER() ? OWNER()->HELPDISPLAY() : nullptr;
}

CONTROL* _DIALOGWINDOW::GETOBJECT(const Value& symVar, const Value& lShowError) {
    // A valid name returns the first cached control with that NAMESYM, or nullptr without an error
    // box when none matches.
    if (symVar.IsSymbol() && !symVar.AsSymbol().IsNull() && !symVar.AsSymbol().Name().empty()) {
        GETALLCONTROLS();
        const Symbol name = symVar.AsSymbol();
        for (CONTROL* control : AMYCONTROLS)
            if (control->NAMESYM() == name) return control;
        return nullptr;
    }
    // The error box, for a nil or TRUE lShowError, adds the value's text for a non-symbol and the
    // call stack from CALLSTACK(1).
    if (lShowError.IsNil() || lShowError.AsLogic()) {
        std::string text = "[_DialogWindow:GetObject] Empty field symVar !";
        if (!symVar.IsSymbol()) text += " (NOT A SYMBOL - " + ValueText(symVar) + ")";
        BOXERROR(this, text + CALLSTACK(1));
    }
    return nullptr;
}

DEFINE_CLASS(_DIALOGWINDOW)
// Reachable by name for the deferred calls (POSTSENDMETHOD names a method)
// and for owners of any class.
DECLARE_METHODS(_DIALOGWINDOW, BUTTONTUTUP, OWNERPBRESTORE, GETALLCONTROLS, BEREADONLYALLCONTROLS, ITEMDISABLE,
                ITEMENABLE, POSTSENDMETHOD, POSTSENDMETHODPROCESS, PBMOVERECORD, LVUPDATE, LVUPDATEOWNERBROWSER,
                LVSHOWALLDATA, SLELASTLOSTFOCUSVALUE, LISTBOXMOUSEBUTTONDOWN, LVITEMCHECK, LVITEMSTATECHECK)
DECLARE_ACCESSES(_DIALOGWINDOW, SHOWN, DIALOGENDED, NAMESYM, STATUSBARSHOW, STATUSBAR)

}  // namespace brinsolate
