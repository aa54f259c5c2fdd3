// The base of a device that talks through one port: keeps the port name and
// the serial line settings, makes and opens the right port for the name, and
// calls its subclass's PORTOPENEX after every opening.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "devices/port.h"
#include "platform/runtime/object.h"

namespace brinsolate {

class LVASCII_;

class _PORTCONTROL : public VOBJECT {
    DECLARE_CLASS(_PORTCONTROL, VOBJECT)

    _PORTCONTROL() = default;
    ~_PORTCONTROL() override;  // closes the port
    _PORTCONTROL(const _PORTCONTROL&) = delete;
    _PORTCONTROL& operator=(const _PORTCONTROL&) = delete;

    // The port name, "---" when none is configured.
    std::string PORT() const { return portName_.empty() ? "---" : portName_; }
    // Stored as given, unchecked; nothing is opened or closed.
    void PORT(std::string name) { portName_ = std::move(name); }
    bool ISPORTOK() const { return !portName_.empty(); }

    // Closes any port, then makes a PARALEL for "LPT..." names and a SERIAL
    // with the line settings otherwise, opens it and calls PORTOPENEX,
    // whether or not the device opened.
    void PORTOPEN();
    void PORTCLOSE();
    // A subclass's step after every opening; none here.
    virtual void PORTOPENEX() {}
    // Puts a command-code row into the code list: the list's LVPUT with
    // (caption, kind, number, limit, value, defaults).
    void LVASCIIPUTEX(int nKind, LVASCII_& oList, const std::string& cCaption, int nNumber, int nLimit,
                      const std::string& cValue, const Value& aDefaults) const;

    // The port made by the last PORTOPEN, nullptr when none.
    brinsolate::PORT* PortObject() const { return port_.get(); }

    // Serial line settings, 0 until set. The baud rate is 32-bit so that
    // 128000 and 256000 reach the device.
    uint32_t WBAUDRATE = 0;
    uint16_t WDATABITS = 0;
    uint16_t WPARITY = 0;
    uint16_t WSTOPBITS = 0;

private:
    std::string portName_;
    std::unique_ptr<brinsolate::PORT> port_;
};

}  // namespace brinsolate
