// A window's device context for the length of a scope: a paint cycle
// (BeginPaint .. EndPaint) or a plain one (GetDC .. ReleaseDC), so no path
// of a drawing routine forgets to give it back.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

class PaintCycle {
public:
    explicit PaintCycle(HWND window) : window_(window), dc_(::BeginPaint(window, &paint_)) {}
    ~PaintCycle() { ::EndPaint(window_, &paint_); }
    PaintCycle(const PaintCycle&) = delete;
    PaintCycle& operator=(const PaintCycle&) = delete;
    HDC Dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(::GetDC(window)) {}
    ~WindowDc() { ::ReleaseDC(window_, dc_); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Dc() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

}  // namespace brinsolate
