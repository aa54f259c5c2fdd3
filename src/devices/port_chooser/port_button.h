// BUTTONPORT: a push button that opens the port chooser and keeps the
// choice. Its caption (and tool tip) names the port, never the settings.
#pragma once

#include <cstdint>
#include <string>

#include "choices/buttons/framework_push_button.h"

namespace brinsolate {

class BUTTONPORT : public _PUSHBUTTON {
    DECLARE_CLASS(BUTTONPORT, _PUSHBUTTON)
    using _PUSHBUTTON::_PUSHBUTTON;

    // Runs the chooser on the button's choice ("---", 9600, 8, none, one
    // stop bit for what is unset); takes the dialog's choice only after Ok.
    void SELECTPORT();
    // "---" and COM names as they are; any other name clears the settings.
    void REFRESHCAPTION();

    // An empty CPORT and zero settings: nothing chosen yet.
    std::string CPORT;
    uint32_t WBAUDRATE = 0;
    uint16_t WDATABITS = 0;
    uint16_t WPARITY = 0;
    uint16_t WSTOPBITS = 0;
};

}  // namespace brinsolate
