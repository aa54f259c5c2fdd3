/*
 * Runs the port chooser from a push button and keeps the chosen port and line settings in its
 * public fields. SELECTPORT fills the dialog from those fields, copies the dialog's fields back
 * only after Ok, and then runs REFRESHCAPTION. REFRESHCAPTION clears the settings for non-COM
 * ports and shows the port name.
 */
#include "devices/port_chooser/port_button.h"

#include "choices/combo_box/framework_combo_box.h"
#include "devices/port_chooser/port_chooser.h"

namespace brinsolate {

void BUTTONPORT::SELECTPORT() {
    WINPILIHPORT chooser;
    if (!chooser.INIT(OWNER())) return;
    // Unset values are shown as "---", 9600 and 8. Parity and stop bits of 0 are passed as they
    // are.
    chooser.ODCPORT->VALUE(Value(CPORT.empty() ? std::string("---") : CPORT));
    chooser.ODCBAUDRATE->VALUE(Value(WBAUDRATE == 0 ? 9600u : WBAUDRATE));
    chooser.ODCDATABITS->VALUE(Value(WDATABITS == 0 ? 8 : WDATABITS));
    chooser.ODCPARITY->VALUE(Value(WPARITY));
    chooser.ODCSTOPBITS->VALUE(Value(WSTOPBITS));
    chooser.SHOW();
    // Cancelling keeps the button's previous choice.
    if (chooser.RESULT() != 1) return;
    CPORT = chooser.CPORT;
    WBAUDRATE = chooser.WBAUDRATE;
    WDATABITS = chooser.WDATABITS;
    WPARITY = chooser.WPARITY;
    WSTOPBITS = chooser.WSTOPBITS;
    REFRESHCAPTION();
}

void BUTTONPORT::REFRESHCAPTION() {
    // "LPT1" zeros all four settings, and so does an empty CPORT. "---" and COM names keep them.
    if (CPORT != "---" && !CPORT.starts_with("COM")) {
        WBAUDRATE = 0;
        WDATABITS = 0;
        WPARITY = 0;
        WSTOPBITS = 0;
    }
    CAPTION(CPORT);
}

DEFINE_CLASS(BUTTONPORT)
DECLARE_METHODS(BUTTONPORT, SELECTPORT, REFRESHCAPTION)

}  // namespace brinsolate
