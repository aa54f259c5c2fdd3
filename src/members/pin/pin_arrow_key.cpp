#include "members/pin/pin_arrow_key.h"

#include <algorithm>
#include <vector>

#include "platform/gui/event.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

// The arrow's outline in a square of side `s` whose top left is (x, y):
// a head of half the square pointing left, on a shaft of an eighth of it.
// The return arrow's shaft turns up at the right into a stem.
std::vector<::POINT> ArrowOutline(PinArrowKey::Arrow arrow, int x, int y, int s) {
    const int shaft = std::max(2, s / 8);
    const int head = s / 2;
    // The shaft runs along the middle of the back arrow and along the
    // bottom quarter of the return arrow.
    const int mid = arrow == PinArrowKey::Arrow::Back ? y + s / 2 : y + s * 3 / 4;
    const int top = mid - shaft / 2, bottom = top + shaft;
    const int neck = x + head * 4 / 5;
    std::vector<::POINT> outline = {{x, mid}, {neck, mid - head / 2}, {neck, top}};
    if (arrow == PinArrowKey::Arrow::Back) {
        outline.insert(outline.end(), {{x + s, top}, {x + s, bottom}});
    } else {
        outline.insert(outline.end(), {{x + s - shaft, top}, {x + s - shaft, y}, {x + s, y}, {x + s, bottom}});
    }
    outline.insert(outline.end(), {{neck, bottom}, {neck, mid + head / 2}});
    return outline;
}

}  // namespace

LRESULT PinArrowKey::DISPATCH(EVENT& e) {
    if (e.MESSAGE() != WM_PAINT) return KEYTOUCH::DISPATCH(e);
    Paint();
    return 0;
}

void PinArrowKey::Paint() {
    HWND handle = HANDLE();
    const PaintCycle paint(handle);
    HDC dc = paint.get();
    RECT area{};
    ::GetClientRect(handle, &area);
    // The owner sets the key's look in the context, as for a static's text.
    auto background = reinterpret_cast<HBRUSH>(::SendMessageA(
        ::GetParent(handle), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(handle)));
    if (background) ::FillRect(dc, &area, background);
    const COLORREF colour = ::IsWindowEnabled(handle) ? ::GetTextColor(dc) : ::GetSysColor(COLOR_GRAYTEXT);
    const BrushHandle fill(::CreateSolidBrush(colour));
    const PenHandle outline(::CreatePen(PS_SOLID, 1, colour));
    const SelectedObject brush(dc, fill.get());
    const SelectedObject pen(dc, outline.get());
    // A square of about half the key's smaller side, in its middle.
    const int side = std::min(area.right, area.bottom) / 2;
    const std::vector<::POINT> points = ArrowOutline(arrow_, (area.right - side) / 2, (area.bottom - side) / 2, side);
    ::Polygon(dc, points.data(), int(points.size()));
}

}  // namespace brinsolate
