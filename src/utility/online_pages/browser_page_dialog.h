// The shared behaviour of the two support-page dialogs: the browser control
// fills the dialog, the please-wait window stands in front from the first
// activation until the first 500 ms tick at which the control is not busy,
// and closing the dialog ends the waiting.
#pragma once

#include <memory>
#include <string>

#include "platform/activex/web_browser.h"
#include "utility/busy_windows/wait_window.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class BrowserPageDialog : public _DIALOGWINDOW {
    DECLARE_CLASS(BrowserPageDialog, _DIALOGWINDOW)
    static constexpr int kIdBrowser = 100;

    // Starts the timer and the please-wait window and navigates to the page.
    void DOAFTERACTIVE() override;
    // The timer's tick ends the waiting once the page is in.
    LRESULT DISPATCH(EVENT& oEvent) override;
    // Ends the please-wait window, if still up, and stops the timer.
    void CLOSEWINTUNGGU();
    void CLOSE(EVENT& oEvent) override;
    // Stops the timer; the dialog closes.
    bool QUERYCLOSE(EVENT& oEvent) override;

    MSWEBBROWSER* Browser() const { return browser_; }
    bool WaitShown() const { return wait_ != nullptr; }
    // FALSE from the first activation, TRUE once the window closes.
    bool LALREADYTUTUP = false;

protected:
    // Creates the dialog from `cTemplate` and the browser control in it.
    bool CreatePage(WINDOW* oOwner, const char* cTemplate, bool lModal, const CLSID& browserClass);
    virtual std::string PageAddress() const = 0;

private:
    MSWEBBROWSER* browser_ = nullptr;
    std::unique_ptr<WINTUNGGU> wait_;
};

}  // namespace brinsolate
