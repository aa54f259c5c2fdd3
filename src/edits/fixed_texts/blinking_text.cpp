/*
 * Implements the blinking text. A 250 ms timer on the control's own window flips blank_ on each
 * counted tick and redraws the control. While blank_ is set, WM_PAINT is answered by PaintBlank
 * instead of the fixed text's own painting. busy_ keeps a tick from starting again while the
 * redraw of the one before is still running.
 */
#include "edits/fixed_texts/blinking_text.h"

#include "edits/fixed_texts/animation_tick.h"
#include "platform/gui/brush.h"
#include "platform/runtime/scoped_flag.h"
#include "platform/win32/handles.h"

namespace brinsolate {

FIXEDTEXTBLINKING::FIXEDTEXTBLINKING(WINDOW* oOwner, int xID, DWORD kStyle, DWORD kExStyle)
    : _FIXEDTEXT(oOwner, xID, kStyle, kExStyle) {
    Start();
}

FIXEDTEXTBLINKING::FIXEDTEXTBLINKING(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension,
                                     const std::string& cText, DWORD kStyle, DWORD kExStyle)
    : _FIXEDTEXT(oOwner, xID, oPoint, oDimension, cText, kStyle, kExStyle) {
    Start();
}

// The timer belongs to the window handle, so it is killed here while that handle is still there.
FIXEDTEXTBLINKING::~FIXEDTEXTBLINKING() { ::KillTimer(HANDLE(), fixed_texts::kAnimationTimer); }

// The timer starts right away: waiting for the next second first would hold
// up every window that opens with a blinking text.
void FIXEDTEXTBLINKING::Start() {
    ::SetTimer(HANDLE(), fixed_texts::kAnimationTimer, fixed_texts::kAnimationMilliseconds, nullptr);
}

LRESULT FIXEDTEXTBLINKING::DISPATCH(EVENT& oEvent) {
    // A hidden text does not count ticks, so it keeps its phase until it is shown again.
    if (fixed_texts::IsAnimationTick(oEvent, busy_) && ISVISIBLE()) {
        // busy_ stays set to the end of this block, even if REDRAWCONTROL runs nested messages.
        const ScopedFlag tick(busy_);
        blank_ = !blank_;
        REDRAWCONTROL();
    } else if (oEvent.MESSAGE() == WM_PAINT && blank_ && ISVISIBLE()) {
        PaintBlank();
        // Returning 0 keeps the base class from drawing the text over the blank.
        return 0;
    }
    return _FIXEDTEXT::DISPATCH(oEvent);
}

void FIXEDTEXTBLINKING::PaintBlank() {
    HWND handle = HANDLE();
    const PaintCycle paint(handle);
    RECT area{};
    ::GetClientRect(handle, &area);
    // A transparent text with no BACKGROUND fills nothing in the blank phase, so what is behind it
    // shows through.
    if (BACKGROUND()) ::FillRect(paint.get(), &area, BACKGROUND()->HANDLE());
    else if (!HASSTYLEEX(WS_EX_TRANSPARENT)) ::FillRect(paint.get(), &area, ::GetSysColorBrush(COLOR_BTNFACE));
}

DEFINE_CLASS(FIXEDTEXTBLINKING)

}  // namespace brinsolate
