/*
 * Drives one serial device through Win32 overlapped I/O. OPEN gets the handle, sizes the queues,
 * purges, and sets the time-outs, then puts a 9600, 8-bit, no-parity, one-stop line on top of the
 * driver's state. The line and time-out properties only edit dcb_ and timeouts_ in memory;
 * SETPROTOCOL and SETTIMEOUT hand them to the device. Each step that fails leaves its own text
 * through Fail. ENABLEEVENTS starts a watcher thread that posts WM_COMMNOTIFY to owner_, and
 * DISABLEEVENTS or the destructor stops it through stopWatching_.
 */
#include "devices/serial_port.h"

#include <system_error>
#include <vector>

#include "devices/device_name.h"
#include "devices/overlapped_write.h"
#include "platform/gui/app.h"
#include "platform/runtime/services.h"

namespace brinsolate {
namespace {

// BAUD takes only these rates; any other, such as 115200, leaves dcb_.BaudRate as it was.
constexpr uint32_t kAcceptedBaudRates[] = {110,   300,   600,   1200,  2400,   4800,  9600,
                                           14400, 19200, 38400, 56000, 128000, 256000};
constexpr DWORD kPurgeAll = PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR;

void ShowPlainBox(const char* text, const char* caption) { Services().ShowMessageBox({0, text, caption, MB_OK}); }

}  // namespace

SERIAL::SERIAL(HWND owner) : owner_(owner) { dcb_.DCBlength = sizeof dcb_; }

SERIAL::~SERIAL() {
    // A running watcher still uses this object, so it is signalled and joined before the members
    // go.
    if (watcher_.joinable()) StopWatcher();
}

bool SERIAL::OPEN(const std::string& deviceName) {
    if (HasDevice()) CLOSE();  // reopening must not leak the old handle
    device_.reset(::CreateFileA(DevicePath(deviceName).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OVERLAPPED | FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!HasDevice()) {
        Fail("CreateFile failed in Open.");
        return open_ = false;
    }
    if (!::SetupComm(device_.get(), receiveQueue_, transmitQueue_)) {
        Fail("SetupComm failed in Open.");
        return open_ = false;
    }
    open_ = true;

    // A failure from here on leaves its text but the port stays open.
    if (!FLUSH()) return true;
    // The total read time-out is 500 ms per byte asked plus 1000 ms, so a read of 2 bytes gives up
    // after 2000 ms.
    READINTERVALTIMEOUT(MAXDWORD);
    READTIMEOUTMULTIPLIER(500);
    READTIMEOUTCONSTANT(1000);
    WRITETIMEOUTMULTIPLIER(0);
    // With the multiplier at 0, a write of any length gets kWriteWaitMs in all.
    WRITETIMEOUTCONSTANT(kWriteWaitMs);
    if (!SETTIMEOUT()) return true;
    // Start from the driver's state so handshake and flow control stay as they are.
    if (!GETPROTOCOL()) return true;
    BAUD(9600);
    PARITY(NOPARITY);
    BYTESIZE(8);
    STOPBITS(ONESTOPBIT);
    SETPROTOCOL();
    return true;
}

bool SERIAL::CLOSE() {
    if (!HasDevice()) return false;
    // The watcher uses the handle, so it is stopped before the purge and the close.
    if (eventsEnabled_) DISABLEEVENTS();
    FLUSH();
    open_ = false;
    // The reset answers FALSE when closing fails; open_ is already FALSE either way.
    if (!device_.reset()) {
        Fail("CloseHandle failed.");
        return false;
    }
    return true;
}

uint32_t SERIAL::WRITE(const std::string& bytes) {
    return WriteOverlapped(*this, device_.get(), bytes,
                           {"CreateEvent failed in Serial:Write.", "WriteFile failed in Serial:Write."});
}

std::string SERIAL::READ(uint32_t count) {
    const KernelHandle done(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!done) {
        Fail("CreateEvent failed in Read.");
        return {};
    }
    OVERLAPPED overlapped{};
    overlapped.hEvent = done.get();
    std::vector<char> buffer(count);
    DWORD read = 0;
    bool failed = false;
    // A count of 0 makes no read at all, and the answer is empty.
    if (count > 0 && !::ReadFile(device_.get(), buffer.data(), count, &read, &overlapped)) {
        COMSTAT status{};
        DWORD errors = 0;
        if (::GetLastError() == ERROR_IO_PENDING) {
            while (!::GetOverlappedResult(device_.get(), &overlapped, &read, TRUE)) {
                if (::GetLastError() == ERROR_IO_INCOMPLETE) continue;
                Fail("ReadFile failed in Serial:ReadCommBlock(1).");
                ::ClearCommError(device_.get(), &errors, &status);
                failed = true;
                break;
            }
        } else {
            read = 0;
            Fail("ReadFile failed in Serial:ReadCommBlock(2).");
            ::ClearCommError(device_.get(), &errors, &status);
        }
    }
    // A failed read, or one that got no byte before the time-out, gives an empty string.
    if (failed || read == 0) return {};
    // A short read still returns the bytes it got, after showing a message box.
    if (read < count) ShowPlainBox("Not all bytes requested returned.", "ReadTest");
    return std::string(buffer.data(), read);
}

bool SERIAL::FLUSH() {
    if (::PurgeComm(device_.get(), kPurgeAll)) return true;
    Fail("PurgeComm failed.");
    return false;
}

bool SERIAL::GETPROTOCOL() {
    return DeviceStep([this] { return ::GetCommState(device_.get(), &dcb_); }, "GetCommState failed in GetProtocol.");
}

bool SERIAL::SETPROTOCOL() {
    return DeviceStep([this] { return ::SetCommState(device_.get(), &dcb_); }, "SetCommState failed in SetProtocol.");
}

bool SERIAL::GETTIMEOUT() {
    return DeviceStep([this] { return ::GetCommTimeouts(device_.get(), &timeouts_); },
                      "GetCommTimeouts failed in GetTimeOut.");
}

bool SERIAL::SETTIMEOUT() {
    return DeviceStep([this] { return ::SetCommTimeouts(device_.get(), &timeouts_); },
                      "SetCommTimeouts failed in SetTimeOut.");
}

uint32_t SERIAL::BAUD(uint32_t rate) {
    for (uint32_t accepted : kAcceptedBaudRates)
        if (rate == accepted) dcb_.BaudRate = rate;
    return dcb_.BaudRate;
}

uint32_t SERIAL::BYTESIZE(uint32_t bits) {
    // Only 7 and 8 data bits are taken; 5, 6 or 9 leave ByteSize as it was.
    if (bits == 7 || bits == 8) dcb_.ByteSize = static_cast<BYTE>(bits);
    return dcb_.ByteSize;
}

uint32_t SERIAL::PARITY(uint32_t parity) {
    // NOPARITY to SPACEPARITY are 0 to 4, so 5 or more is ignored.
    if (parity <= SPACEPARITY) dcb_.Parity = static_cast<BYTE>(parity);
    return dcb_.Parity;
}

uint32_t SERIAL::STOPBITS(uint32_t stopBits) {
    if (stopBits <= TWOSTOPBITS) dcb_.StopBits = static_cast<BYTE>(stopBits);
    return dcb_.StopBits;
}

uint32_t SERIAL::RECEIVERPENDING() {
    if (!HasDevice()) return 0;
    COMSTAT status{};
    DWORD errors = 0;
    ::ClearCommError(device_.get(), &errors, &status);
    return status.cbInQue;
}

bool SERIAL::ENABLEEVENTS(uint32_t eventMask) {
    // A second call while a watcher runs answers FALSE and starts nothing.
    if (eventsEnabled_) return false;
    stopWatching_.reset(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (stopWatching_) {
        try {
            // A thread that cannot start throws system_error; it is swallowed here and caught by
            // the joinable check below.
            watcher_ = std::thread(&SERIAL::Watch, this, eventMask);
        } catch (const std::system_error&) {}
    }
    if (!watcher_.joinable()) {
        Fail("CreateThread failed in EnableEvent.");
        stopWatching_.reset();
        return false;
    }
    return eventsEnabled_ = true;
}

bool SERIAL::DISABLEEVENTS() {
    if (!eventsEnabled_) return true;
    // Clearing the mask ends a pending wait of the watcher.
    if (!::SetCommMask(device_.get(), 0)) {
        Fail("SetCommMask failed in DisableEvents.");
        return false;
    }
    // StopWatcher also sets the stop event, which ends a watcher that was between two waits.
    StopWatcher();
    eventsEnabled_ = false;
    return true;
}

bool SERIAL::BytesWaiting() const {
    DWORD errors = 0;
    COMSTAT status{};
    return ::ClearCommError(device_.get(), &errors, &status) && status.cbInQue > 0;
}

void SERIAL::StopWatcher() {
    ::SetEvent(stopWatching_.get());
    watcher_.join();
    stopWatching_.reset();
}

// The watcher waits with an OVERLAPPED event (the device is opened for
// overlapped I/O) and together with the stop event, so it always ends when
// told to, whatever the device does.
void SERIAL::Watch(uint32_t eventMask) {
    // A failed mask ends the watcher at once; ENABLEEVENTS does not wait for this step, so it
    // still answers TRUE.
    if (!::SetCommMask(device_.get(), eventMask)) {
        ShowPlainBox("SetCommMask failed!", "CommWatchProc Error");
        return;
    }
    const KernelHandle arrived(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!arrived) return;
    OVERLAPPED overlapped{};
    overlapped.hEvent = arrived.get();
    for (bool first = true;; first = false) {
        DWORD events = 0;
        ::ResetEvent(overlapped.hEvent);
        if (!::WaitCommEvent(device_.get(), &events, &overlapped)) {
            if (::GetLastError() != ERROR_IO_PENDING) break;
            // Bytes that came before the first wait was armed raise no event
            // (the caller may have been answered the moment the watch began):
            // they are reported once, now that any later byte will be.
            if (first && BytesWaiting()) PostToQueue(owner_, WM_COMMNOTIFY, 1, 0);
            const HANDLE waits[] = {overlapped.hEvent, stopWatching_.get()};
            // Any result but the comm event, the stop event included, cancels the pending wait and
            // waits for it to finish before overlapped goes out of scope.
            if (::WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) {
                DWORD ignored = 0;
                ::CancelIoEx(device_.get(), &overlapped);
                ::GetOverlappedResult(device_.get(), &overlapped, &ignored, TRUE);
                break;
            }
            DWORD ignored = 0;
            if (!::GetOverlappedResult(device_.get(), &overlapped, &ignored, FALSE)) break;
        }
        // A wait that finished at once is checked for a stop here too, before its events are
        // reported.
        if (::WaitForSingleObject(stopWatching_.get(), 0) == WAIT_OBJECT_0) break;
        // Only EV_RXCHAR posts a notice; any other masked event is taken and dropped.
        if (events & EV_RXCHAR) PostToQueue(owner_, WM_COMMNOTIFY, 1, 0);
    }
}

DEFINE_CLASS(SERIAL)

}  // namespace brinsolate
