// SPLASHSCREEN: the picture the program shows while it starts. A modeless
// dialog of the GUI layer (template "SplashScreen": a centred pop-up of
// 380 x 203 dialog units without caption bar, the bitmap "SPLASH_BMP" over
// the whole of it), kept above every window. It destroys itself one second
// after SHOW, whatever runs then (the login window's loop as well); nobody
// else closes it.
#pragma once

#include "platform/gui/dialog_window.h"

namespace brinsolate {

class SPLASHSCREEN : public DIALOGWINDOW {
    DECLARE_CLASS(SPLASHSCREEN, DIALOGWINDOW)
    static constexpr int kIdBitmap = 100;

    // Creates the window, hidden, from its template; FALSE when that fails.
    bool INIT(const WindowOwner& owner);
    // Shows it topmost, starts its one-second timer and lets it paint at once.
    void SHOW(int showState = SW_SHOWNORMAL) override;
    // The timer's end: destroys the window.
    void TIMER();

    LRESULT DISPATCH(EVENT& e) override;
};

}  // namespace brinsolate
