// _DATAWINDOW: construction, showing, ending and closing, the status bar.
#include "windows/data_window/data_window.h"

#include <memory>

#include "platform/gui/controls/status_bar.h"
#include "platform/gui/form_surface.h"
#include "platform/gui/icon.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/services.h"
#include "windows/window_base/system_menu.h"

namespace brinsolate {

bool _DATAWINDOW::INIT(const WindowOwner& oOwner, const RESOURCEID& xResourceID, int nCtlID) {
    if (!DATAWINDOW::INIT(oOwner, xResourceID, nCtlID)) return false;
    // The menu items and icon are added only after the base INIT succeeded, since both need the
    // created HANDLE().
    AddFrameworkSystemMenuItems(HANDLE());
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_BAGRED"), DIMENSION{16, 16}));
    // Owned windows keep statusBar_ null, so SHOWINFO and the WM_SIZE forwarding skip them.
    if (oOwner.IsNone()) MakeStatusBar();
    return true;
}

// The bar lies along the bottom of the form frame; the window grows by its
// height, so the form keeps all its room.
void _DATAWINDOW::MakeStatusBar() {
    WINDOW* frame = Surface()->OWNER();
    statusBar_ = OwnControl(std::make_unique<class STATUSBAR>(frame));
    // INFO gets the widest item, 1000, ahead of TANGGAL at 70 and FREERESOURCES at 170; SETTEXT
    // can address TANGGAL only after its ADDITEM.
    statusBar_->ADDITEM(STATUSBARITEM("INFO"_sym, 1000));
    statusBar_->ADDITEM(STATUSBARITEM("TANGGAL"_sym, 70));
    statusBar_->DISPLAYTIME();
    statusBar_->ADDITEM(STATUSBARITEM("FREERESOURCES"_sym, 170));
    statusBar_->SETTEXT(DateToText(Services().Now().date), "TANGGAL"_sym);

    RECT window{}, bar{};
    ::GetWindowRect(HANDLE(), &window);
    ::GetWindowRect(statusBar_->HANDLE(), &bar);
    ::SetWindowPos(HANDLE(), nullptr, 0, 0, window.right - window.left,
                   window.bottom - window.top + (bar.bottom - bar.top), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void _DATAWINDOW::SHOW(int kShowState) {
    // Set before the base SHOW, so SHOWN() is already TRUE for anything the show triggers.
    shown_ = true;
    DATAWINDOW::SHOW(kShowState);
}

void _DATAWINDOW::SHOWFORCE() {
    // A window without an owner is only brought forward here, not shown.
    if (OWNER()) SHOW();
    ::SetForegroundWindow(HANDLE());
}

bool _DATAWINDOW::ENDWINDOW() {
    ended_ = true;
    return DATAWINDOW::ENDWINDOW();
}

void _DATAWINDOW::CLOSE(EVENT& oEvent) {
    // Set before CLEAROBJECTREFERENCE and the base close, so WINDOWENDED() is already TRUE while
    // they run, and a running LVSHOWALLDATA fill can stop.
    ended_ = true;
    CLEAROBJECTREFERENCE();
    DATAWINDOW::CLOSE(oEvent);
}

void _DATAWINDOW::SHOWINFO(const std::string& cText) {
    if (statusBar_) statusBar_->SETTEXT(cText, "INFO"_sym);
}

void _DATAWINDOW::STATUSBARINFOTEXT(const std::string& cText) { SHOWINFO(" " + cText); }

DEFINE_CLASS(_DATAWINDOW)
DECLARE_METHODS(_DATAWINDOW, ENDWINDOW, BUTTONTUTUP, SHOWFORCE, SHOWINFO, LVITEMCHECK, LVITEMSTATECHECK,
                LISTBOXMOUSEBUTTONDOWN, LVSHOWALLDATA)
DECLARE_ACCESSES(_DATAWINDOW, SHOWN, WINDOWENDED)

}  // namespace brinsolate
