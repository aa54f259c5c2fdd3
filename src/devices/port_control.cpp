/*
 * Opens and closes the one port a device talks through. PORTOPEN always closes first, then makes a
 * PARALEL for names that start with "LPT" and a SERIAL for any other name. It always ends with the
 * subclass's PORTOPENEX, and the destructor closes whatever is still open.
 */
#include "devices/port_control.h"

#include "devices/code_list/code_list.h"
#include "devices/parallel_port.h"
#include "devices/serial_port.h"

namespace brinsolate {

_PORTCONTROL::~_PORTCONTROL() { PORTCLOSE(); }

void _PORTCONTROL::PORTOPEN() {
    PORTCLOSE();
    if (portName_.empty()) return;
    if (portName_.compare(0, 3, "LPT") == 0) {
        port_ = std::make_unique<PARALEL>();
        port_->OPEN(portName_);
    } else {
        port_ = std::make_unique<SERIAL>();
        port_->OPEN(portName_);
        // A baud rate of 0 means no line was chosen, so the SERIAL keeps the line its own OPEN
        // gave it.
        if (WBAUDRATE != 0) {
            port_->BAUD(WBAUDRATE);
            port_->BYTESIZE(WDATABITS);
            port_->PARITY(WPARITY);
            port_->STOPBITS(WSTOPBITS);
        }
        port_->SETPROTOCOL();
    }
    PORTOPENEX();
}

void _PORTCONTROL::PORTCLOSE() {
    if (!port_) return;
    port_->CLOSE();
    port_.reset();
}

void _PORTCONTROL::LVASCIIPUTEX(int nKind, LVASCII_& oList, const std::string& cCaption, int nNumber, int nLimit,
                                const std::string& cValue, const Value& aDefaults) const {
    oList.LVPUT(cCaption, nKind, nNumber, nLimit, cValue, aDefaults);
}

DEFINE_CLASS(_PORTCONTROL)

}  // namespace brinsolate
