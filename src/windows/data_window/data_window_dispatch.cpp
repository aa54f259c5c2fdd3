// _DATAWINDOW::DISPATCH: what the data-window base takes before the platform
// data window: the pick window's close, the help key, mouse enter and
// leave, the system menu's extra commands and the check-box message.
#include "core/private_messages.h"
#include "platform/gui/controls/status_bar.h"
#include "windows/data_window/data_window.h"
#include "windows/window_base/help_key.h"
#include "windows/window_base/system_menu.h"

namespace brinsolate {
namespace {

constexpr unsigned kDataWindowSystemMenuHooks = 2;  // CHECKSYSMENUEXTRA1 and 2

}  // namespace

LRESULT _DATAWINDOW::DISPATCH(EVENT& oEvent) {
    const UINT message = oEvent.MESSAGE();
    if (message == msg::kPickWindowClosed) SETFOCUS();
    // Only the window's own help display: an owner's help does not apply.
    if (message == WM_HELP && AnswerHelpKey(*this, WINDOW::HELPDISPLAY().get())) return EVENTRETURNVALUE;
    mouseOver_.Track(oEvent);
    if (message == WM_SYSCOMMAND) RunSystemMenuHook(*this, unsigned(oEvent.WPARAM()), kDataWindowSystemMenuHooks);
    if (message == msg::kCheckChanged) {
        EVENT_CHECKBOX(int(oEvent.WPARAM()));
        EVENT_RADIOBUTTON(int(oEvent.WPARAM()));
    }
    const LRESULT result = DATAWINDOW::DISPATCH(oEvent);
    // The frame has taken the new size; the bar follows its bottom edge.
    if (message == WM_SIZE && statusBar_) ::SendMessageA(statusBar_->HANDLE(), WM_SIZE, 0, 0);
    return result;
}

}  // namespace brinsolate
