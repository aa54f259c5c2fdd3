/*
 * Implements the marquee. Start builds the running caption from the current text and starts the
 * animation timer. On each tick while the control is visible, DISPATCH moves the shown start one
 * character further through period_. busy_ stays set through a tick by ScopedFlag and is given to
 * IsAnimationTick.
 */
#include "edits/fixed_texts/moving_text.h"

#include "edits/fixed_texts/animation_tick.h"
#include "platform/runtime/scoped_flag.h"

namespace brinsolate {

FIXEDTEXTMOVING::FIXEDTEXTMOVING(WINDOW* oOwner, int xID, DWORD kExStyle) : _FIXEDTEXT(oOwner, xID, 0, kExStyle) {
    Start();
}

FIXEDTEXTMOVING::FIXEDTEXTMOVING(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                                 DWORD kExStyle)
    : _FIXEDTEXT(oOwner, xID, oPoint, oDimension, cText, 0, kExStyle) {
    Start();
}

// Stops the timer on the window as the control goes away.
FIXEDTEXTMOVING::~FIXEDTEXTMOVING() { ::KillTimer(HANDLE(), fixed_texts::kAnimationTimer); }

void FIXEDTEXTMOVING::Start() {
    // Passes the shown text through this class's CAPTION to build period_ and runningText_.
    CAPTION(_FIXEDTEXT::CAPTION());
    ::SetTimer(HANDLE(), fixed_texts::kAnimationTimer, fixed_texts::kAnimationMilliseconds, nullptr);
}

void FIXEDTEXTMOVING::CAPTION(const std::string& cText) {
    period_ = cText + std::string(kGap, ' ');
    runningText_.clear();
    for (int i = 0; i < kRepeats; ++i) runningText_ += period_;
    _FIXEDTEXT::CAPTION(runningText_);
}

LRESULT FIXEDTEXTMOVING::DISPATCH(EVENT& oEvent) {
    if (fixed_texts::IsAnimationTick(oEvent, busy_) && ISVISIBLE()) {
        const ScopedFlag tick(busy_);
        // Example: the text "Hi" gives a 12-character period. position_ runs 1..12 and then back
        // to 1, and any CAPTION that shortens the period restarts it at 1.
        position_ = position_ == 0 || position_ >= period_.size() ? 1 : uint16_t(position_ + 1);
        // The rest of the period followed by six whole periods, so the shown text never runs short
        // while it scrolls.
        _FIXEDTEXT::CAPTION(period_.substr(position_ - 1) + runningText_);
    }
    return _FIXEDTEXT::DISPATCH(oEvent);
}

DEFINE_CLASS(FIXEDTEXTMOVING)

}  // namespace brinsolate
