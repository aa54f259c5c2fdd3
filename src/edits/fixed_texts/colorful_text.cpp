/*
 * Implements a text whose colour changes at random. Each counted tick of the 250 ms timer
 * invalidates the whole control and paints it at once. Every WM_PAINT is answered by Paint, which
 * fills the background, picks a new colour and draws the caption within the margins. busy_ keeps a
 * tick from starting again while UpdateWindow is painting.
 */
#include "edits/fixed_texts/colorful_text.h"

#include <cmath>

#include "core/helpers/casting_helpers.h"
#include "edits/fixed_texts/animation_tick.h"
#include "edits/fixed_texts/text_painting.h"
#include "platform/gui/brush.h"
#include "platform/runtime/random.h"
#include "platform/runtime/scoped_flag.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

// Random() is scaled by 255 and rounded to give one colour part.
int RandomColorPart() { return int(std::lround(Random() * 255)); }

// A patterned brush continues across the parent rather than starting anew
// at the control's corner.
void AlignBrushWithParent(HDC dc, HWND window) {
    ::POINT corner{0, 0};
    ::MapWindowPoints(window, ::GetParent(window), &corner, 1);
    ::SetBrushOrgEx(dc, -corner.x, -corner.y, nullptr);
}

}  // namespace

FIXEDTEXTCOLORFULL::FIXEDTEXTCOLORFULL(WINDOW* oOwner, int xID, DWORD kStyle, DWORD kExStyle)
    : _FIXEDTEXT(oOwner, xID, kStyle, kExStyle) {
    Start();
}

FIXEDTEXTCOLORFULL::FIXEDTEXTCOLORFULL(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension,
                                       const std::string& cText, DWORD kStyle, DWORD kExStyle)
    : _FIXEDTEXT(oOwner, xID, oPoint, oDimension, cText, kStyle, kExStyle) {
    Start();
}

// The timer belongs to the window handle, so it is killed while that handle still exists.
FIXEDTEXTCOLORFULL::~FIXEDTEXTCOLORFULL() { ::KillTimer(HANDLE(), fixed_texts::kAnimationTimer); }

void FIXEDTEXTCOLORFULL::Start() {
    ::SetTimer(HANDLE(), fixed_texts::kAnimationTimer, fixed_texts::kAnimationMilliseconds, nullptr);
}

LRESULT FIXEDTEXTCOLORFULL::DISPATCH(EVENT& oEvent) {
    // Unlike the blinking text, this one counts ticks even while it is hidden.
    if (fixed_texts::IsAnimationTick(oEvent, busy_)) {
        // busy_ stays set through UpdateWindow, which paints the control before returning.
        const ScopedFlag tick(busy_);
        ::InvalidateRect(HANDLE(), nullptr, TRUE);
        ::UpdateWindow(HANDLE());
    } else if (oEvent.MESSAGE() == WM_PAINT) {
        Paint();
        // Returning 0 keeps the base class from painting over the coloured text.
        return 0;
    }
    return _FIXEDTEXT::DISPATCH(oEvent);
}

void FIXEDTEXTCOLORFULL::Paint() {
    HWND handle = HANDLE();
    const PaintCycle paint(handle);
    HDC dc = paint.get();
    RECT area{};
    ::GetClientRect(handle, &area);
    const UINT format = TextFormat();
    if (BACKGROUND()) {
        // Done before the fill, so a patterned BACKGROUND lines up with the pattern of the parent.
        AlignBrushWithParent(dc, handle);
        ::FillRect(dc, &area, BACKGROUND()->HANDLE());
    } else if (!HASSTYLEEX(WS_EX_TRANSPARENT)) {
        ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_BTNFACE));
    }
    ::SetBkMode(dc, fixed_texts::kTransparentBackground);
    // The control's own font is selected into the paint context; otherwise DrawTextA would use
    // that context's default font.
    const SelectedObject font(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(handle, WM_GETFONT, 0, 0)));
    // A new colour is picked on every paint, so any repaint changes the colour, not only a tick.
    const int red = RandomColorPart();
    const int green = RandomColorPart();
    const int blue = RandomColorPart();
    // The text keeps MARGIN off both sides, while the fill above covers the whole client area.
    area.left += MARGIN();
    area.right -= MARGIN();
    ::SetTextColor(dc, TCRGB(red, green, blue));
    const std::string text = CAPTION();
    ::DrawTextA(dc, text.c_str(), int(text.size()), &area, format);
}

DEFINE_CLASS(FIXEDTEXTCOLORFULL)

}  // namespace brinsolate
