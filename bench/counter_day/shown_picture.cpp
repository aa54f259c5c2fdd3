/*
 * Decides from outside when another program's window is painted by comparing screen pixels. A
 * ScreenPicture of the whole screen, taken before the program starts, is the background.
 * PictureWatch::Look, called repeatedly after Follow, reads the client area and restarts its clock
 * whenever the area moves or the picture changes beyond the noise share. It reports painted once
 * one picture has held for the steady time and differs enough from the background, and PaintedAt
 * then tells when that picture first showed.
 */
#include "shown_picture.h"

namespace brinsolate::bench {
namespace {

// How long a picture must stay to count as the painted one, and the share of
// its pixels that may change meanwhile (a caret is a few dozen).
constexpr auto kSteadyFor = std::chrono::milliseconds(300);
// On a 1000 by 800 client area this lets 4000 pixels change.
constexpr double kNoiseShare = 0.005;
// The share of pixels that must differ from the screen before the start.
constexpr double kDrawnShare = 0.2;

double ShareDiffering(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    // Unequal or empty pictures count as wholly different, so the first read after Follow always
    // starts the clock.
    if (a.size() != b.size() || a.empty()) return 1.0;
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
    return double(differing) / double(a.size());
}

// Clipped to the primary screen so Read and the background's Part stay inside the snapshot.
RECT ClientOnScreen(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    ::OffsetRect(&client, origin.x, origin.y);
    RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    ::IntersectRect(&client, &client, &screen);
    return client;
}

}  // namespace

std::vector<uint32_t> ScreenPicture::Read(const RECT& area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<uint32_t> pixels;
    if (bitmap) {
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        ::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
        ::GdiFlush();
        const auto* first = static_cast<const uint32_t*>(bits);
        pixels.assign(first, first + size_t(width) * height);
        ::SelectObject(memory, old);
        ::DeleteObject(bitmap);
    }
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

ScreenPicture::ScreenPicture() : width_(::GetSystemMetrics(SM_CXSCREEN)), height_(::GetSystemMetrics(SM_CYSCREEN)) {
    pixels_ = Read(RECT{0, 0, width_, height_});
}

std::vector<uint32_t> ScreenPicture::Part(const RECT& area) const {
    std::vector<uint32_t> part;
    for (LONG y = area.top; y < area.bottom; ++y)
        part.insert(part.end(), pixels_.begin() + y * width_ + area.left, pixels_.begin() + y * width_ + area.right);
    return part;
}

void PictureWatch::Follow(HWND window) {
    window_ = window;
    picture_.clear();
    painted_ = false;
}

bool PictureWatch::Look() {
    // Once painted, it stays painted without reading again.
    if (painted_ || !window_ || !::IsWindowVisible(window_)) return painted_;
    const auto now = Clock::now();
    const RECT area = ClientOnScreen(window_);
    std::vector<uint32_t> picture = ScreenPicture::Read(area);
    if (!::EqualRect(&area, &area_) || ShareDiffering(picture, picture_) > kNoiseShare) {
        area_ = area;
        picture_ = std::move(picture);
        since_ = now;
        return false;
    }
    // A steady picture that is too like the background keeps since_, so later calls check it
    // again.
    painted_ = now - since_ >= kSteadyFor && ShareDiffering(picture_, background_.Part(area_)) >= kDrawnShare;
    return painted_;
}

}  // namespace brinsolate::bench
