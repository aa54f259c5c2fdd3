#include "shell/startup/splash_screen.h"

#include "platform/gui/app.h"
#include "platform/gui/event.h"

namespace brinsolate {
namespace {

constexpr UINT_PTR kSplashTimer = 1;
constexpr UINT kSplashMilliseconds = 1000;

}  // namespace

bool SPLASHSCREEN::INIT(const WindowOwner& owner) {
    PREINIT();
    if (!DIALOGWINDOW::INIT(owner, "SplashScreen", false)) return false;
    CAPTION("Dialog Caption");  // not in the template, which would get a caption bar with it
    POSTINIT();
    return true;
}

void SPLASHSCREEN::SHOW(int showState) {
    if (!HANDLE()) return;
    DIALOGWINDOW::SHOW(showState);
    ::SetWindowPos(HANDLE(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetTimer(HANDLE(), kSplashTimer, kSplashMilliseconds, nullptr);
    ApplicationExec(1);  // paint now: the checks that follow run before the loop does
}

void SPLASHSCREEN::TIMER() { DestroyHandle(); }

LRESULT SPLASHSCREEN::DISPATCH(EVENT& e) {
    if (e.MESSAGE() == WM_TIMER && e.WPARAM() == kSplashTimer) {
        ::KillTimer(HANDLE(), kSplashTimer);  // one shot
        TIMER();
        return 0;
    }
    return DIALOGWINDOW::DISPATCH(e);
}

DEFINE_CLASS(SPLASHSCREEN)

}  // namespace brinsolate
