// _WINSTARTING: what both main windows share. A maximised data window on a
// dark grey background with the program icon and the caption
// "Brinsolate, Build: 20240404"; its size cannot be changed. Closing asks
// "Exit/Keluar Brinsolate ?" and, on Yes, closes the run's server session;
// nothing closes it while a Save is under way.
// The start-up runs the application's loop bound to the main window, so
// the program ends when the window has closed.
#pragma once

#include <memory>

#include "windows/data_window/data_window.h"

namespace brinsolate {

class BRUSH;

class _WINSTARTING : public _DATAWINDOW {
    DECLARE_CLASS(_WINSTARTING, _DATAWINDOW)
    // TRUE when the session has a branch; otherwise the error box
    // "Unknown Branch, set it first at Configuration !" and FALSE.
    bool ISVALIDKONFIGURASI();
    bool BUTTONTUTUP() { return ENDWINDOW(); }
    // Branch check; "CHECK BALANCE..." on the display; the balance station
    // (balance_button.cpp).
    void BUTTONCEKSALDO();
    // The exit question; Yes closes and releases the server session. While
    // a dialog's Save is under way (WorkUnderWay) the close is refused with
    // a beep, before the question, by every road that ends the window.
    bool QUERYCLOSE(EVENT& oEvent) override;

protected:
    // The form `resource` owned by `oOwner` with the common look; FALSE
    // when the window could not be made.
    bool InitMainWindow(const WindowOwner& oOwner, const RESOURCEID& resource);
    // The caption, the fixed size, the accelerator table.
    virtual void POSTINIT();
    // The dark grey of the window, for the controls that stand on it.
    std::shared_ptr<BRUSH> DarkGrey() const { return darkGrey_; }

private:
    std::shared_ptr<BRUSH> darkGrey_;
};

}  // namespace brinsolate
