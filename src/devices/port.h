// The port classes: raw byte access to a serial or parallel device.
// Failures never raise: the failing step leaves its text and the system
// error code in ERRORDESC / ERRORCODE, and the operation answers FALSE, 0
// or an empty string. A later success does not clear them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

// The common interface; its own operations do nothing.
class PORT : public VOBJECT {
    DECLARE_CLASS(PORT, VOBJECT)

    virtual bool OPEN(const std::string& deviceName) { return true; }
    virtual bool CLOSE() { return true; }
    virtual bool SETPROTOCOL() { return true; }
    // Answers the number of bytes written.
    virtual uint32_t WRITE(const std::string& bytes) { return 0; }

    // Line settings; a parallel port takes them and ignores them.
    virtual uint32_t BAUD(uint32_t rate) { return rate; }
    virtual uint32_t BYTESIZE(uint32_t bits) { return bits; }
    virtual uint32_t PARITY(uint32_t parity) { return parity; }
    virtual uint32_t STOPBITS(uint32_t stopBits) { return stopBits; }

    // The system error code of the last failed step, as decimal text.
    std::string ERRORCODE() const { return std::to_string(errorCode_); }
    void ERRORCODE(int32_t code) { errorCode_ = code; }
    const std::string& ERRORDESC() const { return errorText_; }
    void ERRORDESC(std::string text) { errorText_ = std::move(text); }

    // Records a failed step: its text and the thread's last system error.
    void Fail(std::string text);

private:
    int32_t errorCode_ = 0;
    std::string errorText_;
};

}  // namespace brinsolate
