// Waiting in a GUI test while the application's queue runs, for example
// after the mouse (input_events.h) moved or clicked: Windows routes the
// messages to the window under the pointer, with the hit tests and cursor
// requests that a real mouse causes.
//
//   MovePointerTo(text.HANDLE());
//   PumpUntil([&] { return entered; });
//   ClickWindow(key.HANDLE());           // press and release over the middle
#pragma once

#include <functional>

#include "platform/gui/testing/input_events.h"
#include "platform/win32/windows_api.h"

namespace brinsolate::testing {

// Runs the application's queue-only passes until `done` answers TRUE or
// `milliseconds` have passed; answers the last answer of `done`.
bool PumpUntil(const std::function<bool()>& done, unsigned milliseconds = 2000);
// Runs the queue-only passes for `milliseconds`.
void PumpFor(unsigned milliseconds);

}  // namespace brinsolate::testing
