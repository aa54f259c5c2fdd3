// _DIALOGWINDOW::DISPATCH: the messages the dialog base takes before the
// platform dialog: a close while its work is under way, the help key,
// hidden buttons' commands, selection checks, the system menu's extra
// commands, the first activation, hover tracking, check-box changes,
// transparent texts and deferred calls.
#include <string>

#include "core/private_messages.h"
#include "core/settings/global_settings.h"
#include "platform/gui/app.h"
#include "platform/gui/control.h"
#include "platform/gui/handle_registry.h"
#include "windows/dialog/dialog_window.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/lists/base_list_box.h"
#include "windows/window_base/control_contracts.h"
#include "windows/window_base/help_key.h"
#include "windows/window_base/system_menu.h"

namespace brinsolate {
namespace {

constexpr int kBackgroundTransparent = 1;       // SetBkMode's TRANSPARENT
constexpr unsigned kDialogSystemMenuHooks = 8;  // CHECKSYSMENUEXTRA1 to 8

}  // namespace

LRESULT _DIALOGWINDOW::DISPATCH(EVENT& oEvent) {
    const UINT message = oEvent.MESSAGE();
    // Every road that ends the dialog comes here (WorkUnderWay).
    if (message == WM_CLOSE && workUnderWay_) return 0;
    if (message == WM_HELP && AnswerHelpKey(*this, HELPDISPLAY().get())) return EVENTRETURNVALUE;
    if (message == WM_COMMAND && oEvent.LPARAM()) {
        CONTROL* control = GetControlByHandle(reinterpret_cast<HWND>(oEvent.LPARAM()));
        // A hidden button's shortcut (its letter, or Enter for a hidden default button) does nothing.
        if (dynamic_cast<PUSHBUTTON*>(control) && !control->ISVISIBLE()) return 1;
        if (HIWORD(oEvent.WPARAM()) == 1 && dynamic_cast<BASELISTBOX*>(control))
            if (auto* check = dynamic_cast<SelectionCheckHook*>(control)) check->CHECKSELECTION();
    }
    if (message == WM_SYSCOMMAND) RunSystemMenuHook(*this, unsigned(oEvent.WPARAM()), kDialogSystemMenuHooks);

    PostFirstActivation();
    if (message == msg::kFirstActivation && oEvent.WPARAM() == msg::kFirstActivationParam &&
        oEvent.LPARAM() == LPARAM(msg::kFirstActivationParam) && !GLOBALERRORGET()) {
        DOAFTERACTIVE();
        return 1;
    }
    mouseOver_.Track(oEvent);
    if (message == WM_PAINT && HBACKGROUND()) return PaintBackground();

    if (message == msg::kCheckChanged) {
        EVENT_CHECKBOX(int(oEvent.WPARAM()));
        EVENT_RADIOBUTTON(int(oEvent.WPARAM()));
    }
    if (message == WM_CTLCOLORSTATIC && oEvent.LPARAM()) {
        CONTROL* control = GetControlByHandle(reinterpret_cast<HWND>(oEvent.LPARAM()));
        if (auto* text = dynamic_cast<TransparentText*>(control); text && text->TRANSPARENT()) {
            ::SetBkMode(reinterpret_cast<HDC>(oEvent.WPARAM()), kBackgroundTransparent);
            EVENTRETURNVALUE = reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
            return EVENTRETURNVALUE;
        }
    }
    if (message == msg::kRunDeferredMethod) POSTSENDMETHODPROCESS(uint32_t(oEvent.WPARAM()));
    return DIALOGWINDOW::DISPATCH(oEvent);
}

// Posted once per dialog, never while an error is being reported: a modal
// dialog when it is active, a modeless one once it has been shown.
void _DIALOGWINDOW::PostFirstActivation() {
    if (LAFTERACTIVEPOSTED || GLOBALERRORGET() || !HANDLE()) return;
    const bool active = ::GetActiveWindow() == HANDLE();
    if ((active && ISMODAL()) || (SHOWN() && !ISMODAL())) {
        LAFTERACTIVEPOSTED = true;
        PostToQueue(HANDLE(), msg::kFirstActivation, msg::kFirstActivationParam, LPARAM(msg::kFirstActivationParam));
    }
}

}  // namespace brinsolate
