/*
 * Runs a browser page inside a dialog. CreatePage builds the browser control. DOAFTERACTIVE starts
 * a 500 ms timer and the wait window and then navigates, and each timer tick in DISPATCH ends the
 * waiting once the control is not busy.
 */
#include "utility/online_pages/browser_page_dialog.h"

#include "core/private_messages.h"
#include "platform/gui/icon.h"

namespace brinsolate {

bool BrowserPageDialog::CreatePage(WINDOW* oOwner, const char* cTemplate, bool lModal, const CLSID& browserClass) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, cTemplate, lModal)) return false;
    browser_ = OwnControl(std::make_unique<MSWEBBROWSER>(this, kIdBrowser, browserClass));
    browser_->NAMESYM("WEBBROWSER"_sym);
    ICON(std::make_shared<class ICON>(RESOURCEID("MASTER_ICON"), DIMENSION{32, 32}));
    ICONSM(std::make_shared<class ICON>(RESOURCEID("MASTER_ICON"), DIMENSION{16, 16}));
    return true;
}

void BrowserPageDialog::DOAFTERACTIVE() {
    LALREADYTUTUP = false;
    ::SetTimer(HANDLE(), msg::kTimerOnlinePageWait, 500, nullptr);
    wait_ = std::make_unique<WINTUNGGU>();
    // When the wait window cannot be made it is dropped, but the timer still runs and stops itself
    // at the first idle tick.
    if (wait_->INIT(this)) wait_->SHOW();
    else wait_.reset();
    browser_->NAVIGATE(PageAddress());
}

LRESULT BrowserPageDialog::DISPATCH(EVENT& oEvent) {
    if (oEvent.MESSAGE() == WM_TIMER && oEvent.WPARAM() == msg::kTimerOnlinePageWait && !(browser_ && browser_->BUSY()))
        CLOSEWINTUNGGU();
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

void BrowserPageDialog::CLOSEWINTUNGGU() {
    // Ends the wait window only if it is still up; calling this again with no wait window just
    // kills the timer.
    if (wait_ && !wait_->DIALOGENDED()) wait_->ENDDIALOG();
    wait_.reset();
    ::KillTimer(HANDLE(), msg::kTimerOnlinePageWait);
}

void BrowserPageDialog::CLOSE(EVENT& oEvent) {
    CLOSEWINTUNGGU();
    LALREADYTUTUP = true;
    _DIALOGWINDOW::CLOSE(oEvent);
}

bool BrowserPageDialog::QUERYCLOSE(EVENT&) {
    ::KillTimer(HANDLE(), msg::kTimerOnlinePageWait);
    return true;
}

DEFINE_CLASS(BrowserPageDialog)

}  // namespace brinsolate
