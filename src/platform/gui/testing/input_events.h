// Keys and the mouse through the system's input queue, as a person presses
// and moves them: the input goes to the window with the focus, or to the
// window under the pointer, whichever process it belongs to. Plain Win32,
// so tests that drive another program use it too.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate::testing {

// One key going down (or up), to the window with the focus.
void SendKey(WORD virtualKey, bool up);
// Key press and release, to the window with the focus; modifiers are held
// around it. Answers TRUE (usable as a step of a script).
bool PressKey(WORD virtualKey, bool control = false, bool shift = false);
// Ctrl + `virtualKey` in one input, by virtual key alone: with a scan code
// Wine reads the page and arrow keys as the number pad's. TRUE (a step).
bool PressControlKeyWithoutScanCode(WORD virtualKey);

// Moves the pointer onto the middle of `window`, or (dx, dy) pixels from it.
void MovePointerTo(HWND window, int dx = 0, int dy = 0);
// Moves the pointer to a point of the screen.
void MovePointerToScreen(int x, int y);
// The left or right button going down or up where the pointer is.
void LeftButton(bool down);
void RightButton(bool down);
// Moves onto the middle of `window`, then presses and releases the left button.
void ClickWindow(HWND window);

}  // namespace brinsolate::testing
