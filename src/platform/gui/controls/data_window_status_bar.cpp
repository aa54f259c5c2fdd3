// The data window's own status bar. Defined here with the status bar class,
// which the GUI layer's core does not know.
#include "platform/gui/controls/status_bar.h"
#include "platform/gui/data_window.h"
#include "platform/gui/form_surface.h"

namespace brinsolate {

void DATAWINDOW::ENABLESTATUSBAR(bool enable) {
    if (enable && !statusBar_) {
        // On the frame, which fills the client area: the bar then finds
        // its place at the bottom by itself, in front of the form.
        statusBar_ = std::make_unique<class STATUSBAR>(frame_.get());
        ::SetWindowPos(statusBar_->HANDLE(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (!statusBar_) return;
    ::ShowWindow(statusBar_->HANDLE(), enable ? SW_SHOW : SW_HIDE);
    LayOutClient();
}

STATUSBAR* DATAWINDOW::STATUSBAR() const { return static_cast<class STATUSBAR*>(statusBar_.get()); }

}  // namespace brinsolate
