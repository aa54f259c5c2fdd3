/*
 * Puts single INPUT records into the system's input queue with SendInput, so each key or button
 * event arrives as a person's would. Keys carry their virtual key and, except in the Ctrl
 * shortcut, its scan code. Pointer moves are turned from pixels into absolute coordinates first.
 */
#include "platform/gui/testing/input_events.h"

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
LONG Absolute(int pixel, int screenPixels) {
    // Rounds to the nearest value so both screen edges map exactly: on a 1920-pixel screen, pixel
    // 0 gives 959 / 1919 = 0, and pixel 1919 gives (1919 * 65535 + 959) / 1919 = 65535.
    return LONG((pixel * 65535 + (screenPixels - 1) / 2) / (screenPixels - 1));
}

}  // namespace

void SendKey(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = WORD(::MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof input);
}

bool PressKey(WORD virtualKey, bool control, bool shift) {
    // Modifiers go down before the key and come up after it, in reverse order, so the key is seen
    // with them held.
    if (control) SendKey(VK_CONTROL, false);
    if (shift) SendKey(VK_SHIFT, false);
    SendKey(virtualKey, false);
    SendKey(virtualKey, true);
    if (shift) SendKey(VK_SHIFT, true);
    if (control) SendKey(VK_CONTROL, true);
    return true;
}

bool PressControlKeyWithoutScanCode(WORD virtualKey) {
    INPUT inputs[4]{};
    const WORD keys[] = {VK_CONTROL, virtualKey};
    for (int i = 0; i < 2; ++i) {
        // Fills both ends at once: entry i is key i going down and entry 3 - i is the same key
        // going up, which gives Ctrl down, key down, key up, Ctrl up, with wScan left 0.
        inputs[i].type = inputs[3 - i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = inputs[3 - i].ki.wVk = keys[i];
        inputs[3 - i].ki.dwFlags = KEYEVENTF_KEYUP;
    }
    return ::SendInput(4, inputs, sizeof(INPUT)) == 4;
}

void MovePointerToScreen(int x, int y) {
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, Absolute(x, ::GetSystemMetrics(SM_CXSCREEN)),
              Absolute(y, ::GetSystemMetrics(SM_CYSCREEN)));
}

void MovePointerTo(HWND window, int dx, int dy) {
    RECT r{};
    ::GetWindowRect(window, &r);
    // The middle of the window rectangle in screen coordinates, plus the offset.
    MovePointerToScreen((r.left + r.right) / 2 + dx, (r.top + r.bottom) / 2 + dy);
}

void LeftButton(bool down) { SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP); }

void RightButton(bool down) { SendMouse(down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP); }

void ClickWindow(HWND window) {
    MovePointerTo(window);
    LeftButton(true);
    LeftButton(false);
}

}  // namespace brinsolate::testing
