/*
 * Shows one page of a laid-out report in a scrollable child window. ShowPage and Zoom reset the
 * scroll offset, reset the scroll bars and ask for a repaint. Scale turns tenths of a millimetre
 * into pixels. Scroll, UpdateScrollBars and Paint share scroll_: Scroll moves it freely,
 * UpdateScrollBars clamps it to the page, and Paint draws the paper shifted by it into an
 * off-screen bitmap.
 */
#include "platform/report/page_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/report/page_painter.h"
#include "platform/win32/handles.h"

namespace brinsolate::report {

namespace {

constexpr int kGap = 12;       // pixels of grey around the page
constexpr int kLineStep = 40;  // pixels per scroll-bar arrow click or wheel notch step

::SIZE ClientSize(HWND window) {
    RECT client;
    ::GetClientRect(window, &client);
    return {client.right, client.bottom};
}

}  // namespace

bool PageCanvas::Create(WINDOW& frame, int id) {
    return CreateFramed(&frame, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE, frame.HANDLE(), id);
}

void PageCanvas::ShowPage(size_t index) {
    // A past-the-end index shows the last page, so a "next" request on the last page stays where
    // it is.
    page_ = std::min(index, document_.pages.size() - 1);
    scroll_ = ::POINT{0, 0};
    UpdateScrollBars();
    ::InvalidateRect(HANDLE(), nullptr, FALSE);
}

void PageCanvas::Zoom(int percent) {
    zoom_ = percent;
    scroll_ = ::POINT{0, 0};
    UpdateScrollBars();
    ::InvalidateRect(HANDLE(), nullptr, FALSE);
}

double PageCanvas::Scale() const {
    if (zoom_ != kWholePage) {
        const double dpi = ::GetDeviceCaps(WindowDc(HANDLE()).get(), LOGPIXELSY);
        return dpi / 254.0 * zoom_ / 100.0;
    }
    // Whole page picks the smaller fit of the two directions after the gaps. A 600 x 500 client
    // and an 800 x 1400 page give 576 / 800 = 0.72 and 476 / 1400 = 0.34, so 0.34. The 0.01 floor
    // keeps the scale positive in a tiny or zero-sized client.
    const ::SIZE client = ClientSize(HANDLE());
    return std::max(0.01, std::min(double(client.cx - 2 * kGap) / document_.pageWidth,
                                   double(client.cy - 2 * kGap) / document_.pageHeight));
}

void PageCanvas::UpdateScrollBars() {
    const ::SIZE client = ClientSize(HANDLE());
    const double scale = Scale();
    // SB_HORZ is 0 and SB_VERT is 1, so the bar constants index these pairs directly.
    const int extent[2] = {int(document_.pageWidth * scale) + 2 * kGap, int(document_.pageHeight * scale) + 2 * kGap};
    const int view[2] = {client.cx, client.cy};
    LONG* position[2] = {&scroll_.x, &scroll_.y};
    // The clamp keeps the offset between 0 and the part of the page that does not fit. When the
    // page fits, that part is 0 and the offset returns to 0.
    for (int bar : {SB_HORZ, SB_VERT}) {
        *position[bar] = std::clamp<LONG>(*position[bar], 0, std::max(0, extent[bar] - view[bar]));
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        // SIF_DISABLENOSCROLL leaves a bar visible but disabled when the page fits, so the client
        // size does not jump.
        info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
        // A range of 0 to extent - 1 with a page of the view's size makes extent - view the
        // largest thumb position, the same bound as the clamp.
        info.nMax = extent[bar] - 1;
        info.nPage = UINT(view[bar]);
        info.nPos = *position[bar];
        ::SetScrollInfo(HANDLE(), bar, &info, TRUE);
    }
}

// The new position is not checked here. UpdateScrollBars clamps it, so SB_BOTTOM's nMax ends at
// extent - view.
void PageCanvas::Scroll(int bar, int request, int by) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(HANDLE(), bar, &info);
    int position = info.nPos;
    switch (request) {
        case SB_LINEUP: position -= kLineStep; break;
        case SB_LINEDOWN: position += kLineStep; break;
        case SB_PAGEUP: position -= int(info.nPage); break;
        case SB_PAGEDOWN: position += int(info.nPage); break;
        // SIF_ALL includes SIF_TRACKPOS, so nTrackPos holds the thumb while it is being dragged.
        case SB_THUMBTRACK: position = info.nTrackPos; break;
        case SB_TOP: position = 0; break;
        case SB_BOTTOM: position = info.nMax; break;
        // Requests not listed above move the offset by `by`. These include the wheel's -1 and the
        // ends of a drag, for which `by` is 0.
        default: position += by; break;
    }
    (bar == SB_HORZ ? scroll_.x : scroll_.y) = position;
    UpdateScrollBars();
    ::InvalidateRect(HANDLE(), nullptr, FALSE);
}

void PageCanvas::Paint() {
    const PaintCycle paint(HANDLE());
    HDC target = paint.get();
    const ::SIZE client = ClientSize(HANDLE());
    // Drawn off screen first, so that scrolling and zooming do not flicker.
    const BitmapHandle buffer(
        ::CreateCompatibleBitmap(target, std::max<LONG>(1, client.cx), std::max<LONG>(1, client.cy)));
    const MemoryContext memory(target, buffer.get());
    HDC dc = memory.get();
    const RECT all{0, 0, client.cx, client.cy};
    ::FillRect(dc, &all, ::GetSysColorBrush(COLOR_APPWORKSPACE));

    const double scale = Scale();
    const int width = int(document_.pageWidth * scale), height = int(document_.pageHeight * scale);
    PageMapping mapping;
    mapping.scaleX = mapping.scaleY = scale;
    // A page narrower than the client is centred: a 302-wide page in a 600-wide client starts at
    // 149. A wider page starts one gap in, less the scroll.
    mapping.offsetX = width + 2 * kGap < client.cx ? (client.cx - width) / 2 : kGap - scroll_.x;
    mapping.offsetY = height + 2 * kGap < client.cy ? (client.cy - height) / 2 : kGap - scroll_.y;
    const RECT paper{mapping.offsetX, mapping.offsetY, mapping.offsetX + width, mapping.offsetY + height};
    ::FillRect(dc, &paper, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    PaintPage(dc, document_, document_.pages[page_], mapping);

    ::BitBlt(target, 0, 0, client.cx, client.cy, dc, 0, 0, SRCCOPY);
}

LRESULT PageCanvas::DISPATCH(EVENT& e) {
    switch (e.MESSAGE()) {
        case WM_PAINT: Paint(); return 0;
        // Paint covers the whole client, so skipping the erase avoids a flash of background.
        case WM_ERASEBKGND: return 1;
        case WM_SIZE:
            // In whole-page zoom the scale follows the client size, so the bars and the picture
            // are redone.
            UpdateScrollBars();
            ::InvalidateRect(HANDLE(), nullptr, FALSE);
            return 0;
        case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(e.WPARAM()), 0); return 0;
        case WM_VSCROLL: Scroll(SB_VERT, LOWORD(e.WPARAM()), 0); return 0;
        case WM_MOUSEWHEEL:
            // One notch forward is a delta of 120, giving -120 * 40 * 3 / 120 = -120 pixels: three
            // line steps up.
            Scroll(SB_VERT, -1, -GET_WHEEL_DELTA_WPARAM(e.WPARAM()) * kLineStep * 3 / WHEEL_DELTA);
            return 0;
        default: return WINDOW::DISPATCH(e);
    }
}

}  // namespace brinsolate::report
