#include "platform/gui/testing/pointer_input.h"

#include "platform/gui/app.h"

namespace brinsolate::testing {
namespace {

void SendMouse(DWORD flags, LONG dx = 0, LONG dy = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof input);
}

// A screen pixel in the 0..65535 range of absolute mouse input.
LONG Absolute(int pixel, int screenPixels) { return LONG((pixel * 65535 + (screenPixels - 1) / 2) / (screenPixels - 1)); }

}  // namespace

void MovePointerToScreen(int x, int y) {
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, Absolute(x, ::GetSystemMetrics(SM_CXSCREEN)),
              Absolute(y, ::GetSystemMetrics(SM_CYSCREEN)));
}

void MovePointerTo(HWND window, int dx, int dy) {
    RECT r{};
    ::GetWindowRect(window, &r);
    MovePointerToScreen((r.left + r.right) / 2 + dx, (r.top + r.bottom) / 2 + dy);
}

void LeftButton(bool down) { SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP); }

void RightButton(bool down) { SendMouse(down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP); }

void ClickWindow(HWND window) {
    MovePointerTo(window);
    LeftButton(true);
    LeftButton(false);
}

bool PumpUntil(const std::function<bool()>& done, unsigned milliseconds) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        ApplicationExec(1);
        if (done()) return true;
        if (::GetTickCount() - start >= milliseconds) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void PumpFor(unsigned milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

}  // namespace brinsolate::testing
