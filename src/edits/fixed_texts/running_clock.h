// _FTTIME24RUNNING: a clock showing the time of day HH:MM:SS on the
// services' clock, renewed every second. It shows nothing but the time.
#pragma once

#include <string>

#include "platform/gui/edits/fixed_text.h"

namespace brinsolate {

class _FTTIME24RUNNING : public FIXEDTEXT {
    DECLARE_CLASS(_FTTIME24RUNNING, FIXEDTEXT)
    // Shows the time at once and starts the clock.
    _FTTIME24RUNNING(WINDOW* oOwner, int xID);
    _FTTIME24RUNNING(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                     DWORD kStyle = SS_LEFT, DWORD kExStyle = 0);
    ~_FTTIME24RUNNING() override;

    // A form stops the clock and starts it again with these.
    void TIMERSET();
    void TIMERKILL();

    // The clock cannot be given another text.
    void CAPTION(const std::string&) override {}
    using FIXEDTEXT::CAPTION;

    LRESULT DISPATCH(EVENT& oEvent) override;

private:
    void Start();
    void ShowTime();
};

}  // namespace brinsolate
