/*
 * Throttles the line's repaints. CAPTION stores the text in latest_ and writes it at once when at
 * least kRepaintMilliseconds have passed since the last write; otherwise it arms a one-shot timer,
 * and DISPATCH writes whatever is latest when that timer fires.
 */
#include "utility/busy_windows/progress_line.h"

namespace brinsolate {

ProgressLine::ProgressLine(WINDOW* owner, int id)
    : FIXEDTEXT(owner, id),
      shown_(FIXEDTEXT::CAPTION()),
      latest_(shown_),
      writtenAt_(::GetTickCount() - kRepaintMilliseconds) {}

ProgressLine::~ProgressLine() {
    if (timerOn_) ::KillTimer(HANDLE(), kShowLatestTimer);
}

void ProgressLine::CAPTION(const std::string& text) {
    latest_ = text;
    // While the timer is armed, a new text only waits in latest_.
    if (latest_ == shown_ || timerOn_) return;
    // Unsigned subtraction keeps the interval right when the tick count wraps.
    const uint32_t since = ::GetTickCount() - writtenAt_;
    if (since >= kRepaintMilliseconds) {
        Write();
    } else if (HANDLE()) {
        timerOn_ = ::SetTimer(HANDLE(), kShowLatestTimer, kRepaintMilliseconds - since, nullptr) != 0;
        // If the timer can't be set, the text is written at once rather than lost.
        if (!timerOn_) Write();
    }
}

LRESULT ProgressLine::DISPATCH(EVENT& e) {
    if (e.MESSAGE() == WM_TIMER && e.WPARAM() == kShowLatestTimer) {
        ::KillTimer(HANDLE(), kShowLatestTimer);
        timerOn_ = false;
        Write();
        return 0;
    }
    return FIXEDTEXT::DISPATCH(e);
}

void ProgressLine::Write() {
    if (latest_ == shown_) return;
    FIXEDTEXT::CAPTION(latest_);
    shown_ = latest_;
    writtenAt_ = ::GetTickCount();
}

}  // namespace brinsolate
