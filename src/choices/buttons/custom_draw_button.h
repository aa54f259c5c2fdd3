// _PUSHBUTTONCUSTOMDRAW: the step between the framework's push button and
// the self-painted bitmap button: the state flags the painting follows.
#pragma once

#include "choices/buttons/framework_push_button.h"

namespace brinsolate {

class _PUSHBUTTONCUSTOMDRAW : public _PUSHBUTTON {
    DECLARE_CLASS(_PUSHBUTTONCUSTOMDRAW, _PUSHBUTTON)
    using _PUSHBUTTON::_PUSHBUTTON;

protected:
    bool LPRESSED = false;   // shown pressed: the last BM_SETSTATE said so
    bool LFOCUSED = false;   // has the keyboard focus
    bool LDISABLED = false;  // the button's window is disabled
    bool LFIRSTDRAW = true;  // not painted yet: bitmap assignments do not redraw
};

}  // namespace brinsolate
