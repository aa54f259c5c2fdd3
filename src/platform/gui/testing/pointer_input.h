// The mouse through the input queue, as a person moves and clicks it:
// Windows routes the messages to the window under the pointer, with the
// hit tests and cursor requests that a real mouse causes.
//
//   MovePointerTo(text.HANDLE());
//   PumpUntil([&] { return entered; });
//   ClickWindow(key.HANDLE());           // press and release over the middle
#pragma once

#include <functional>

#include "platform/win32/windows_api.h"

namespace brinsolate::testing {

// Moves the pointer onto the middle of `window`, or (dx, dy) pixels from it.
void MovePointerTo(HWND window, int dx = 0, int dy = 0);
// Moves the pointer to a point of the screen.
void MovePointerToScreen(int x, int y);
// The left or right button going down or up where the pointer is.
void LeftButton(bool down);
void RightButton(bool down);
// Moves onto the middle of `window`, then presses and releases the left button.
void ClickWindow(HWND window);

// Runs the application's queue-only passes until `done` answers TRUE or
// `milliseconds` have passed; answers the last answer of `done`.
bool PumpUntil(const std::function<bool()>& done, unsigned milliseconds = 2000);
// Runs the queue-only passes for `milliseconds`.
void PumpFor(unsigned milliseconds);

}  // namespace brinsolate::testing
