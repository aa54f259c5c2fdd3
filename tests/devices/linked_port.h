// The far end of the linked pseudo-terminal pair (COM6): reads back exactly
// the bytes that a port under test wrote to COM5.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate::testing {

class LinkedPort {
public:
    static constexpr DWORD kFirstByteWait = 1000;  // ms

    LinkedPort() {
        handle_ = ::CreateFileA("\\\\.\\COM6", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        COMMTIMEOUTS immediate{MAXDWORD, 0, 0, 0, 0};  // a read answers what is there
        ::SetCommTimeouts(handle_, &immediate);
        Received(0);  // forget anything left from before
    }
    ~LinkedPort() { ::CloseHandle(handle_); }
    LinkedPort(const LinkedPort&) = delete;
    LinkedPort& operator=(const LinkedPort&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

    // Everything that arrived so far. Bytes pass a pseudo-terminal pair on
    // their way, which can take long on a loaded machine: waits up to a
    // second (or `firstByteWait` ms) for the first byte, then until the line
    // has been quiet for 100 ms.
    std::string Received(DWORD firstByteWait = kFirstByteWait) {
        std::string all;
        const DWORD start = ::GetTickCount();
        for (int quietRounds = 0; quietRounds < 10;) {
            char buffer[4096];
            DWORD read = 0;
            if (::ReadFile(handle_, buffer, sizeof buffer, &read, nullptr) && read > 0) {
                all.append(buffer, read);
                quietRounds = 0;
            } else {
                if (!all.empty() || ::GetTickCount() - start >= firstByteWait) ++quietRounds;
                ::Sleep(10);
            }
        }
        return all;
    }

    // Sends bytes towards COM5.
    void Send(const std::string& bytes) {
        DWORD written = 0;
        ::WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace brinsolate::testing
