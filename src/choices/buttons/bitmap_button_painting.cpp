// The bitmap button's painting: border, frame, background, bitmap, caption
// and focus rectangle, in that order.
#include "choices/buttons/bitmap_button.h"
#include "choices/buttons/button_paint.h"
#include "graphics/pictures/bitmap_drawing.h"
#include "platform/gui/brush.h"
#include "platform/win32/handles.h"
#include "windows/drawing/draw_text.h"

namespace brinsolate {
namespace {

using button_paint::kCaptionFormat;
constexpr int kGapAfterBitmap = 4;

// A bitmap that was given and loaded; a missing resource counts as none.
HBITMAP Loaded(const std::shared_ptr<_BITMAP>& bitmap) { return bitmap ? bitmap->HANDLE() : nullptr; }

}  // namespace

void _PUSHBUTTONBITMAP::DRAWTHEBUTTON() {
    LFIRSTDRAW = false;
    const bool greyed = LOWNERLOSTFOCUSDISABLE || LDISABLED;
    const bool flat = HASSTYLE(BS_FLAT);

    const PaintCycle paint(HANDLE());
    HDC dc = paint.get();
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    RECT rc = client;
    ::SetBkMode(dc, button_paint::kTransparentBackground);

    if (LPRESSED || LFOCUSED) {
        const SelectedObject pen(dc, ::GetStockObject(BLACK_PEN));
        const SelectedObject hollow(dc, ::GetStockObject(NULL_BRUSH));
        ::Rectangle(dc, rc.left, rc.top, rc.right, rc.bottom);
        if (!LPRESSED) ::InflateRect(&rc, -1, -1);
    }
    ::DrawFrameControl(dc, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | (LPRESSED ? DFCS_PUSHED : 0) | (flat ? DFCS_FLAT : 0));
    if (const auto& background = BACKGROUND()) {
        const RECT fill{rc.left + 1, rc.top + 1, rc.right - 2, rc.bottom - 2};
        // The pattern starts at the button's own corner, whatever DC this is.
        ::SetBrushOrgEx(dc, 0, 0, nullptr);
        ::FillRect(dc, &fill, background->HANDLE());
    }
    const SelectedObject font(dc, PaintFont());

    std::string text = CAPTION();
    if (!CHOTKEYLEFT.empty()) text = CHOTKEYLEFT + " " + text;
    if (!CHOTKEYRIGHT.empty()) text += " " + CHOTKEYRIGHT;

    HBITMAP bitmap = Loaded(OBMP);
    int bitmapWidth = 0;
    if (bitmap) {
        ::SIZE extent{};
        ::GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &extent);
        const DIMENSION picture = OBMP->SIZE();
        const DIMENSION button = SIZE();
        bitmapWidth = picture.WIDTH;
        // Bitmap, gap and text centred as one group; C++ division truncates
        // toward zero, so a text wider than the button pushes the bitmap
        // past the left edge.
        RECT place{};
        place.left = (button.WIDTH - (picture.WIDTH + kGapAfterBitmap + extent.cx)) / 2;
        place.top = (button.HEIGHT - picture.HEIGHT) / 2;
        place.right = place.left + picture.WIDTH;
        place.bottom = place.top + picture.HEIGHT;
        HBITMAP disabled = Loaded(OBMPDISABLED);
        if (LPRESSED) {
            // One pixel right and down, losing the last column and row.
            ++place.left;
            ++place.top;
            DRAWBITMAPEX(HANDLE(), dc, bitmap, place, false, SRCCOPY);
        } else if (greyed && disabled) {
            DrawEmbossed(dc, disabled, place);
        } else {
            DRAWBITMAPEX(HANDLE(), dc, bitmap, place, false, SRCCOPY);
        }
    }

    rc = client;
    RECT focus = client;
    if (bitmap) rc.left += bitmapWidth + kGapAfterBitmap;
    if (greyed) {
        DRAWTEXTDISABLE(dc, rc, text, kCaptionFormat);
    } else {
        ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
        if (LPRESSED) {
            // Centred in a space two pixels smaller: the text moves one pixel.
            rc.top += 2;
            rc.left += 2;
        }
        VODRAWTEXT(dc, text, rc, kCaptionFormat);
    }

    if (LFOCUSED) {
        const int inset = flat ? 2 : 4;
        const int insetLeft = flat ? 2 : 3;
        focus.left += insetLeft;
        focus.top += inset;
        focus.right -= inset;
        focus.bottom -= inset;
        ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
        ::DrawFocusRect(dc, &focus);
    }
}

}  // namespace brinsolate
