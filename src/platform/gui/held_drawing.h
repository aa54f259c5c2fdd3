// A control's drawing held while a fill adds its rows (FillDisplay): off
// from the first hold to the last release, the rows so far drawn at the
// FillClock's pace, and every row drawn once the last hold ends. A control
// that redraws per added row (the list view does, under Wine a repaint per
// row) then costs a fill one redraw per interval.
#pragma once

#include "platform/runtime/held_fill.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

class HeldDrawing {
public:
    void Hold(HWND control);
    void Release(HWND control);
    // Asked after every row the control took.
    void RowAdded(HWND control);

private:
    FillClock clock_;
};

}  // namespace brinsolate
