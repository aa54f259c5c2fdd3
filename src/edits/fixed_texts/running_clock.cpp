/*
 * Keeps a fixed text showing the time of day. The constructors paint it at once and start a
 * one-second window timer, each matching WM_TIMER repaints it, and the destructor stops the timer.
 */
#include "edits/fixed_texts/running_clock.h"

#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// A second SetTimer with this id on the same window replaces the first timer rather than adding
// another.
constexpr UINT_PTR kClockTimer = 1000;
constexpr UINT kClockMilliseconds = 1000;

}  // namespace

_FTTIME24RUNNING::_FTTIME24RUNNING(WINDOW* oOwner, int xID) : FIXEDTEXT(oOwner, xID) { Start(); }

_FTTIME24RUNNING::_FTTIME24RUNNING(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension,
                                   const std::string& cText, DWORD kStyle, DWORD kExStyle)
    : FIXEDTEXT(oOwner, xID, oPoint, oDimension, cText, kStyle, kExStyle) {
    Start();
}

_FTTIME24RUNNING::~_FTTIME24RUNNING() { TIMERKILL(); }

void _FTTIME24RUNNING::Start() {
    LUSEDRAWTEXT(false);
    ShowTime();
    TIMERSET();
}

void _FTTIME24RUNNING::TIMERSET() { ::SetTimer(HANDLE(), kClockTimer, kClockMilliseconds, nullptr); }

void _FTTIME24RUNNING::TIMERKILL() { ::KillTimer(HANDLE(), kClockTimer); }

// Goes through the base CAPTION, because this class's own CAPTION override ignores every text.
void _FTTIME24RUNNING::ShowTime() { FIXEDTEXT::CAPTION(TimeText()); }

LRESULT _FTTIME24RUNNING::DISPATCH(EVENT& oEvent) {
    if (oEvent.MESSAGE() == WM_TIMER && oEvent.WPARAM() == kClockTimer) ShowTime();
    return FIXEDTEXT::DISPATCH(oEvent);
}

DEFINE_CLASS(_FTTIME24RUNNING)

}  // namespace brinsolate
