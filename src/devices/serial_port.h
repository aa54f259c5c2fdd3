// A serial port: overlapped writes with a bounded wait, reads, the line
// settings and time-outs as properties, and a watcher thread that tells a
// window when characters arrive.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "devices/port.h"
#include "platform/win32/handles.h"

namespace brinsolate {

class SERIAL : public PORT {
    DECLARE_CLASS(SERIAL, PORT)

    explicit SERIAL(HWND owner = nullptr);
    ~SERIAL() override;
    SERIAL(const SERIAL&) = delete;
    SERIAL& operator=(const SERIAL&) = delete;

    bool OPEN(const std::string& deviceName) override;
    bool CLOSE() override;
    uint32_t WRITE(const std::string& bytes) override;
    std::string READ(uint32_t count = 1);
    bool FLUSH();

    bool GETPROTOCOL();
    bool SETPROTOCOL() override;
    bool GETTIMEOUT();
    bool SETTIMEOUT();

    // The watcher thread: posts WM_COMMNOTIFY (wParam 1) to the owner window
    // for every arrival of characters while enabled.
    bool ENABLEEVENTS(uint32_t eventMask);
    bool DISABLEEVENTS();

    // Line settings of the port's own block; SETPROTOCOL hands them to the
    // device. An assign outside the accepted values changes nothing; each
    // answers the value after the assign. The baud rate is 32-bit all the way.
    uint32_t BAUD() const { return dcb_.BaudRate; }
    uint32_t BAUD(uint32_t rate) override;
    uint32_t BYTESIZE() const { return dcb_.ByteSize; }
    uint32_t BYTESIZE(uint32_t bits) override;
    uint32_t PARITY() const { return dcb_.Parity; }
    uint32_t PARITY(uint32_t parity) override;
    uint32_t STOPBITS() const { return dcb_.StopBits; }
    uint32_t STOPBITS(uint32_t stopBits) override;

    uint32_t READINTERVALTIMEOUT() const { return timeouts_.ReadIntervalTimeout; }
    uint32_t READINTERVALTIMEOUT(uint32_t ms) { return timeouts_.ReadIntervalTimeout = ms; }
    uint32_t READTIMEOUTMULTIPLIER() const { return timeouts_.ReadTotalTimeoutMultiplier; }
    uint32_t READTIMEOUTMULTIPLIER(uint32_t ms) { return timeouts_.ReadTotalTimeoutMultiplier = ms; }
    uint32_t READTIMEOUTCONSTANT() const { return timeouts_.ReadTotalTimeoutConstant; }
    uint32_t READTIMEOUTCONSTANT(uint32_t ms) { return timeouts_.ReadTotalTimeoutConstant = ms; }
    uint32_t WRITETIMEOUTMULTIPLIER() const { return timeouts_.WriteTotalTimeoutMultiplier; }
    uint32_t WRITETIMEOUTMULTIPLIER(uint32_t ms) { return timeouts_.WriteTotalTimeoutMultiplier = ms; }
    uint32_t WRITETIMEOUTCONSTANT() const { return timeouts_.WriteTotalTimeoutConstant; }
    uint32_t WRITETIMEOUTCONSTANT(uint32_t ms) { return timeouts_.WriteTotalTimeoutConstant = ms; }

    uint16_t RECEIVEBUFFERSIZE() const { return receiveQueue_; }
    uint16_t RECEIVEBUFFERSIZE(uint16_t size) { return receiveQueue_ = size; }
    // The read property keeps the system's spelling; the assign is spelled right.
    uint16_t TRAMSMITBUFFERSIZE() const { return transmitQueue_; }
    uint16_t TRANSMITBUFFERSIZE(uint16_t size) { return transmitQueue_ = size; }

    // Bytes waiting in the receive queue (clears the device's error state).
    uint32_t RECEIVERPENDING();
    bool ISOPEN() const { return open_; }

private:
    bool HasDevice() const { return static_cast<bool>(device_); }
    // One call on the open device: FALSE without a call when none is open,
    // and the step's failure text when the call fails.
    template <class Call>
    bool DeviceStep(Call call, const char* failureText) {
        if (!HasDevice()) return false;
        if (call()) return true;
        Fail(failureText);
        return false;
    }
    void Watch(uint32_t eventMask);
    void StopWatcher();
    // TRUE when the device holds bytes not read yet.
    bool BytesWaiting() const;

    FileHandle device_;  // closed by CLOSE, else with the object: an owner may forget
    HWND owner_ = nullptr;
    DCB dcb_{};
    COMMTIMEOUTS timeouts_{};
    uint16_t transmitQueue_ = 4096;
    uint16_t receiveQueue_ = 4096;
    bool open_ = false;

    bool eventsEnabled_ = false;
    std::thread watcher_;
    KernelHandle stopWatching_;  // manual-reset event that ends the watcher's wait
};

}  // namespace brinsolate
