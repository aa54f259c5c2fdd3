// WINDOW::DISPATCH: messages to event hooks, notifications to their controls.
#include <string>

#include "platform/gui/app.h"
#include "platform/gui/brush.h"
#include "platform/gui/control.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/menu.h"
#include "platform/gui/win32_class.h"
#include "platform/gui/window.h"

namespace brinsolate {
namespace {

// The typed event for a notification of the kind the hook takes.
template <class Event>
Event As(const CONTROLEVENT& e) {
    // Builds the typed event from the control, handle and notify code the generic event already
    // carries, so every typed hook gets the same four parts.
    return Event(e, e.CONTROL(), e.ControlHandle(), e.NotifyCode());
}

// Offers a notification to the control it concerns; its answer ends the message.
std::optional<LRESULT> Reflect(HWND controlHandle, const EVENT& e) {
    CONTROL* control = GetControlByHandle(controlHandle);
    // A handle with no registered CONTROL, or a control whose Reflected answers nullopt, leaves
    // the message to the window's own dispatch. Any answer, 0 included, becomes the message's
    // result.
    return control ? control->Reflected(e) : std::nullopt;
}

}  // namespace

LRESULT WINDOW::DISPATCH(EVENT& e) {
    // This window's hook result is cleared for each message. DispatchNotify clears its target's
    // result as well, since that target may be another window.
    EVENTRETURNVALUE = 0;
    switch (e.MESSAGE()) {
        case WM_COMMAND: return DispatchCommand(e);
        case WM_NOTIFY: return DispatchNotify(e);
        case WM_VSCROLL:
        case WM_HSCROLL:
            // A window's own scroll bars send lParam 0. Only scrolls from a child control, whose
            // handle is in lParam, go to DispatchScroll.
            if (e.LPARAM()) return DispatchScroll(e);
            break;
        // The item's control is looked up by its id in wParam among the children of the surface,
        // not of the window itself.
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
            // A menu's item (id 0) is not a control.
            if (e.WPARAM())
                if (auto r = Reflect(::GetDlgItem(SurfaceHandle(), int(e.WPARAM())), e)) return *r;
            break;
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
            // For the WM_CTLCOLOR messages, lParam is the child control's handle, and a control's
            // answer is the brush handle returned for it.
            if (auto r = Reflect(reinterpret_cast<HWND>(e.LPARAM()), e)) return *r;
            break;
        case WM_ERASEBKGND:
            // With a background brush, the whole client rectangle is filled on the DC in wParam,
            // and 1 reports the background as erased. Without a brush, the default handling erases
            // it.
            if (background_) {
                RECT client{};
                ::GetClientRect(HANDLE(), &client);
                ::FillRect(reinterpret_cast<HDC>(e.WPARAM()), &client, background_->HANDLE());
                return 1;
            }
            break;
        case WM_CONTEXTMENU:
            // Controls show their own context menus; this is a click on the window.
            if (contextMenu_ && reinterpret_cast<HWND>(e.WPARAM()) == HANDLE()) {
                // nullptr means no control opened the menu, so a menu opened from the keyboard
                // appears at the window's own top left.
                TrackContextMenu(contextMenu_, nullptr, e.LPARAM());
                return 0;
            }
            break;
        case WM_SETCURSOR:
            // Only over the client area. Elsewhere the default handling chooses the cursor, and
            // TRUE stops it from setting another.
            if (cursor_ && LOWORD(e.LPARAM()) == HTCLIENT) {
                ::SetCursor(cursor_);
                return TRUE;
            }
            break;
        case WM_ACTIVATE:
            // On activation the application is told first, then ACTIVATE runs. WA_INACTIVE raises
            // DEACTIVATE. Both go on to the default handling.
            if (LOWORD(e.WPARAM()) != WA_INACTIVE) {
                App().WindowActivated(*this);
                ACTIVATE(e);
            } else {
                DEACTIVATE(e);
            }
            break;
        case WM_SIZE:
            // Aligned controls follow the window that holds them: a dialog
            // itself, a data window's form surface.
            if (WINDOW& owner = *ControlEventTarget();
                e.WPARAM() != SIZE_MINIMIZED && owner.SurfaceHandle() == HANDLE())
                owner.AlignControls();
            // RESIZE runs after alignment, so the hook sees the controls already moved. It also
            // runs for a minimize, which skips alignment.
            RESIZE(e);
            break;
        case WM_CLOSE:
            // When QUERYCLOSE answers false, the window stays open. Either way 0 is returned and
            // the default handling, which would destroy the window, is skipped.
            if (QUERYCLOSE(e)) {
                CLOSE(e);
                DestroyHandle();
            }
            return 0;
        // Detaching the menu first keeps the window's destruction from destroying the menu handle
        // along with it.
        case WM_DESTROY:
            if (menu_) ::SetMenu(HANDLE(), nullptr);  // the menu object frees its own handle
            break;
    }
    return DEFAULT(e);
}

LRESULT WINDOW::DispatchCommand(EVENT& e) {
    HWND controlHandle = reinterpret_cast<HWND>(e.LPARAM());
    // lParam 0 means a menu or an accelerator sent the command. A HIWORD of 1 marks an
    // accelerator, which is given no menu.
    if (!controlHandle) {
        MENUCOMMANDEVENT command(e, HIWORD(e.WPARAM()) == 1 ? nullptr : menu_.get(), nullptr);
        ControlEventTarget()->MENUCOMMAND(command);
        return DEFAULT(e);
    }
    // A control that answers the reflected command ends it here, and no hook runs.
    if (auto r = Reflect(controlHandle, e)) return *r;
    WINDOW& target = *ControlEventTarget();
    const UINT code = HIWORD(e.WPARAM());
    CONTROLEVENT event(e, GetControlByHandle(controlHandle), controlHandle, code);
    // The control's class decides which notify codes mean anything; codes not listed raise no
    // hook.
    if (IsClass(controlHandle, "Button")) {
        if (code == BN_CLICKED) target.BUTTONCLICK(event);
    } else if (IsEdit(controlHandle)) {
        if (code == EN_CHANGE) target.EDITCHANGE(event);
        // Both focus codes raise the one hook; the event's notify code tells a gain from a loss.
        if (code == EN_SETFOCUS || code == EN_KILLFOCUS) {
            auto focus = As<FOCUSCHANGEEVENT>(event);
            target.EDITFOCUSCHANGE(focus);
        }
    } else if (IsClass(controlHandle, "ComboBox")) {
        // A combo box's selection raises the list box hook, and typing into its edit part raises
        // the edit hook.
        if (code == CBN_SELCHANGE) target.LISTBOXSELECT(event);
        if (code == CBN_EDITCHANGE) target.EDITCHANGE(event);
    } else if (IsClass(controlHandle, "ListBox")) {
        if (code == LBN_SELCHANGE) target.LISTBOXSELECT(event);
        if (code == LBN_DBLCLK) target.LISTBOXCLICK(event);
    }
    return DEFAULT(e);
}

LRESULT WINDOW::DispatchNotify(EVENT& e) {
    // lParam points to the sender's NMHDR, which supplies the sender's handle and the notify code.
    const NMHDR& header = *reinterpret_cast<const NMHDR*>(e.LPARAM());
    if (auto r = Reflect(header.hwndFrom, e)) return *r;
    WINDOW& target = *ControlEventTarget();
    // The target may be another window, so its result is cleared before any hook can set it.
    target.EVENTRETURNVALUE = 0;
    CONTROLEVENT event(e, GetControlByHandle(header.hwndFrom), header.hwndFrom, header.code);
    bool raised = true;
    switch (header.code) {
        case NM_CLICK:
        case NM_RCLICK:
        case NM_DBLCLK:
        case NM_RDBLCLK: {
            // Left and right buttons share each hook; only a single click is told apart from a
            // double click.
            const bool twice = header.code == UINT(NM_DBLCLK) || header.code == UINT(NM_RDBLCLK);
            if (IsClass(header.hwndFrom, WC_LISTVIEWA)) {
                auto mouse = As<LISTVIEWMOUSEEVENT>(event);
                if (twice) target.LISTVIEWMOUSEBUTTONDOUBLECLICK(mouse);
                else target.LISTVIEWMOUSEBUTTONDOWN(mouse);
            } else if (IsClass(header.hwndFrom, WC_TREEVIEWA)) {
                auto mouse = As<TREEVIEWMOUSEEVENT>(event);
                if (twice) target.TREEVIEWMOUSEBUTTONDOUBLECLICK(mouse);
                else target.TREEVIEWMOUSEBUTTONDOWN(mouse);
            } else {
                // Clicks from other controls raise nothing, which keeps the message on the default
                // path.
                raised = false;
            }
            break;
        }
        case LVN_COLUMNCLICK: {
            auto column = As<LISTVIEWCOLUMNCLICKEVENT>(event);
            target.LISTVIEWCOLUMNCLICK(column);
            break;
        }
        case LVN_ITEMCHANGED: {
            auto item = As<LISTVIEWITEMEVENT>(event);
            target.LISTVIEWITEMCHANGED(item);
            break;
        }
        case LVN_ITEMCHANGING: {
            auto item = As<LISTVIEWITEMEVENT>(event);
            target.LISTVIEWITEMCHANGING(item);
            break;
        }
        case TCN_SELCHANGE: target.TABSELECT(event); break;
        case TCN_SELCHANGING: target.TABSELECTIONCHANGING(event); break;
        // The ANSI and the wide code reach the same hook.
        case TVN_ITEMEXPANDEDA:
        case TVN_ITEMEXPANDEDW: {
            auto tree = As<TREEVIEWEVENT>(event);
            target.TREEVIEWITEMEXPANDED(tree);
            break;
        }
        case MCN_SELCHANGE: target.MONTHCALSELECTIONCHANGED(event); break;
        default: raised = false;
    }
    // A hook that set a result (1 refuses an item change) answers the
    // message; otherwise the window's own handling does.
    if (raised && target.EVENTRETURNVALUE) return target.EVENTRETURNVALUE;
    return DEFAULT(e);
}

LRESULT WINDOW::DispatchScroll(EVENT& e) {
    HWND controlHandle = reinterpret_cast<HWND>(e.LPARAM());
    if (auto r = Reflect(controlHandle, e)) return *r;
    // Only an up-down control's final position raises a spin hook. Other scroll codes, and other
    // controls, go straight to the default handling.
    if (IsClass(controlHandle, UPDOWN_CLASSA) && LOWORD(e.WPARAM()) == SB_THUMBPOSITION) {
        SPINNEREVENT spin(e, GetControlByHandle(controlHandle), controlHandle, LOWORD(e.WPARAM()));
        if (e.MESSAGE() == WM_VSCROLL) ControlEventTarget()->VERTICALSPIN(spin);
        else ControlEventTarget()->HORIZONTALSPIN(spin);
    }
    return DEFAULT(e);
}

void WINDOW::TrackContextMenu(const std::shared_ptr<class MENU>& menu, CONTROL* control, LPARAM screenPoint) {
    // When the menu's first item opens a submenu, that submenu pops up; otherwise the menu itself
    // pops up.
    HMENU popup = ::GetSubMenu(menu->HANDLE(), 0);
    if (!popup) popup = menu->HANDLE();
    ::POINT at{short(LOWORD(screenPoint)), short(HIWORD(screenPoint))};
    // The point is split into signed 16-bit halves, so negative screen coordinates come through
    // intact.
    if (at.x == -1 && at.y == -1) {  // from the keyboard: at the top left of what it was opened on
        RECT rect{};
        ::GetWindowRect(control ? control->HANDLE() : HANDLE(), &rect);
        at = {rect.left, rect.top};
    }
    // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu was dismissed, instead
    // of posting WM_COMMAND.
    const int item = int(::TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, HANDLE(), nullptr));
    if (!item) return;
    // A WM_COMMAND with the id and lParam 0 gives the hook the same event shape as a menu-bar
    // command, with this menu and control attached.
    EVENT commandMessage(HANDLE(), WM_COMMAND, MAKEWPARAM(item, 0), 0);
    MENUCOMMANDEVENT command(commandMessage, menu.get(), control);
    ControlEventTarget()->MENUCOMMAND(command);
}

}  // namespace brinsolate
