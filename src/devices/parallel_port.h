// A parallel port: open, overlapped writes with a bounded wait, close.
#pragma once

#include <cstdint>
#include <string>

#include "devices/port.h"
#include "platform/win32/handles.h"

namespace brinsolate {

class PARALEL : public PORT {
    DECLARE_CLASS(PARALEL, PORT)

    PARALEL() = default;
    PARALEL(const PARALEL&) = delete;
    PARALEL& operator=(const PARALEL&) = delete;

    // A device that cannot be opened is also shown in an error box.
    bool OPEN(const std::string& deviceName) override;
    bool CLOSE() override;
    uint32_t WRITE(const std::string& bytes) override;
    bool ISOPEN() const { return static_cast<bool>(device_); }

private:
    FileHandle device_;  // closed by CLOSE, else with the object: an owner may forget
};

}  // namespace brinsolate
