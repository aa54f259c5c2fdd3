/*
 * Implements the push-button picture. Construction turns on SS_NOTIFY and records the rest and
 * pressed origins. WM_LBUTTONDOWN moves the picture to the pressed origin; WM_LBUTTONUP moves it
 * back and calls the owner through ClickOwnerLikeAButton; MOUSEEXIT also moves it back. The ORIGIN
 * override re-saves both origins on every move, while the handlers move the picture through the
 * base ORIGIN so the rest position stays put.
 */
#include "edits/fixed_texts/clickable_bitmap.h"

#include "edits/fixed_texts/owner_click.h"
#include "platform/gui/pen.h"
#include "platform/win32/handles.h"

namespace brinsolate {

FIXEDBITMAPPB::FIXEDBITMAPPB(WINDOW* oOwner, int xID, std::shared_ptr<class BITMAP> xBitmap)
    : FIXEDBITMAP(oOwner, xID, std::move(xBitmap)) {
    Start();
}

FIXEDBITMAPPB::FIXEDBITMAPPB(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension,
                             std::shared_ptr<class BITMAP> xBitmap)
    : FIXEDBITMAP(oOwner, xID, oPoint, oDimension, std::move(xBitmap)) {
    Start();
}

void FIXEDBITMAPPB::Start() {
    // Without SS_NOTIFY a static control passes the mouse through to its parent, and this control
    // would never see the button messages.
    SETSTYLE(SS_NOTIFY, true);
    SAVEORIGIN();
}

void FIXEDBITMAPPB::ORIGIN(POINT oPoint) {
    FIXEDBITMAP::ORIGIN(oPoint);
    SAVEORIGIN();
}

// The canvas counts y upwards: one pixel down is one less.
void FIXEDBITMAPPB::SAVEORIGIN() {
    rest_ = ORIGIN();
    // A rest position of (10, 20) gives a pressed position of (11, 19).
    pressed_ = {rest_.X + 1, rest_.Y - 1};
}

// Moves through the base ORIGIN so the rest position is not saved again.
void FIXEDBITMAPPB::CLEARBORDER() { FIXEDBITMAP::ORIGIN(rest_); }

void FIXEDBITMAPPB::BORDER(const PEN& oPenLight, const PEN& oPenDark) {
    WINDOW* owner = OWNER();
    const DIMENSION size = SIZE();
    // With no owner, or a zero or negative size, nothing is drawn.
    if (!owner || size.WIDTH <= 0 || size.HEIGHT <= 0) return;
    HWND surface = owner->SurfaceHandle();
    RECT client{};
    ::GetClientRect(surface, &client);
    // A point of the canvas (y upwards) on the window's client area.
    const auto at = [&](int x, int y) { return ::POINT{x, client.bottom - y}; };
    const int x = rest_.X, y = rest_.Y, w = size.WIDTH, h = size.HEIGHT;
    const WindowDc dc(surface);
    // The frame lies outside the picture: from the bottom-left it goes up the left edge and along
    // the top in the light pen, then down the right edge and back along the bottom in the dark
    // one.
    const ::POINT start = at(x - 1, y);
    ::MoveToEx(dc.get(), start.x, start.y, nullptr);
    {
        // The light pen is held only for the first two lines; the inner scope ends before the dark
        // pen is chosen.
        const SelectedObject light(dc.get(), oPenLight.HANDLE());
        for (const ::POINT p : {at(x - 1, y - 1 + h), at(x + 1 + w, y - 1 + h)}) ::LineTo(dc.get(), p.x, p.y);
    }
    const SelectedObject dark(dc.get(), oPenDark.HANDLE());
    for (const ::POINT p : {at(x + 1 + w, y - 1), at(x - 2, y - 1)}) ::LineTo(dc.get(), p.x, p.y);
}

LRESULT FIXEDBITMAPPB::DISPATCH(EVENT& oEvent) {
    switch (oEvent.MESSAGE()) {
    case WM_LBUTTONDOWN:
        ::SetFocus(HANDLE());
        // The picture goes back to rest first, then moves to the pressed origin.
        CLEARBORDER();
        FIXEDBITMAP::ORIGIN(pressed_);
        break;
    case WM_LBUTTONUP:
        CLEARBORDER();
        CREATEBORDER();
        // Returning 0 keeps the release from the base handler.
        ClickOwnerLikeAButton(*this, SYMMETHOD);
        return 0;
    }
    return FIXEDBITMAP::DISPATCH(oEvent);
}

DEFINE_CLASS(FIXEDBITMAPPB)

}  // namespace brinsolate
