// Replacing a window's procedure so that the replaced one still runs.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

// Makes pWndProc the window's procedure and remembers the procedure it
// replaces. pWndProc passes what it does not take on with
// CallReplacedProcedure, so a subclass installed earlier (the GUI layer's
// own binding, another SUBCLASSWINDOW) keeps seeing its messages.
void SUBCLASSWINDOW(HWND hWnd, WNDPROC pWndProc);

// For a procedure installed with SUBCLASSWINDOW: the message handled by the
// procedure it replaced (the class procedure when none is remembered).
LRESULT CallReplacedProcedure(WNDPROC installed, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace brinsolate
