// CUSTOMCONTROL: a control that paints itself and handles its own input, in
// a window of the layer's own control class. Subclasses take WM_PAINT and
// the rest in DISPATCH; a change of size reaches RESIZE.
#pragma once

#include "platform/gui/control.h"

namespace brinsolate {

class CUSTOMCONTROL : public CONTROL {
    DECLARE_CLASS(CUSTOMCONTROL, CONTROL)
    // Created hidden (SHOW shows it) at `origin` with `size`, unless the
    // style asks for WS_VISIBLE.
    CUSTOMCONTROL(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = 0);

    // The control's new size arrived (WM_SIZE).
    virtual void RESIZE(EVENT&) {}

    LRESULT DISPATCH(EVENT& e) override;

    // --- What the framework asks of every custom control (control_state.cpp)
    // TRUE shows the control, FALSE hides it; answers the value.
    bool CCVISIBLE(bool lVisible);
};

}  // namespace brinsolate
