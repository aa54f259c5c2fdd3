// PROGRESSBAR: a progress bar; POSITION within RANGE (0 to 100 unless set).
#pragma once

#include "platform/gui/control.h"

namespace brinsolate {

class PROGRESSBAR : public CONTROL {
    DECLARE_CLASS(PROGRESSBAR, CONTROL)
    PROGRESSBAR(WINDOW* owner, int id) : CONTROL(owner, id) {}
    PROGRESSBAR(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = 0)
        : CONTROL(owner, id, origin, size, PROGRESS_CLASSA, style | WS_VISIBLE) {}

    int POSITION() const { return int(::SendMessageA(HANDLE(), PBM_GETPOS, 0, 0)); }
    // Held within RANGE; an unchanged position is not drawn again, so a
    // loop may set it on every pass.
    void POSITION(int position);
    void RANGE(int low, int high) { ::SendMessageA(HANDLE(), PBM_SETRANGE32, low, high); }
};

}  // namespace brinsolate
