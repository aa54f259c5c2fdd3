/*
 * Writes bytes to an overlapped device handle with one WriteFile and a manual-reset event. If the
 * write is pending, it waits up to kWriteWaitMs. On a timeout it cancels the transfer and waits
 * for it to finish. Every failure is recorded on the PORT through Fail, and the function answers
 * the number of bytes written.
 */
#include "devices/overlapped_write.h"

#include <vector>

#include "devices/port.h"
#include "platform/win32/handles.h"

namespace brinsolate {

uint32_t WriteOverlapped(PORT& port, HANDLE device, const std::string& bytes, const WriteFailureTexts& texts) {
    // The buffer must outlive the transfer, which is why a timed-out write is waited out before
    // the function returns.
    std::vector<char> buffer(bytes.begin(), bytes.end());
    const DWORD length = static_cast<DWORD>(buffer.size());

    // The event is manual-reset and starts unsignalled; KernelHandle closes it on return.
    const KernelHandle done(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!done) {
        port.Fail(texts.createEvent);
        return 0;
    }
    OVERLAPPED overlapped{};
    overlapped.hEvent = done.get();

    DWORD count = 0;
    // When WriteFile fails outright, its text is kept and not replaced by the count message below.
    bool checkCount = true;
    if (!::WriteFile(device, buffer.data(), length, &count, &overlapped)) {
        if (::GetLastError() == ERROR_IO_PENDING) {
            if (::WaitForSingleObject(overlapped.hEvent, kWriteWaitMs) == WAIT_OBJECT_0) {
                ::GetOverlappedResult(device, &overlapped, &count, TRUE);
            } else {
                // The device took too long: end the transfer before its
                // buffer and event go, keeping the wait's error for the text.
                const DWORD waitError = ::GetLastError();
                ::CancelIoEx(device, &overlapped);
                DWORD ignored = 0;
                ::GetOverlappedResult(device, &overlapped, &ignored, TRUE);
                ::SetLastError(waitError);
                // A timed-out write counts as 0 bytes, so the count check records the failure,
                // with the wait's error restored.
                count = 0;
            }
        } else {
            port.Fail(texts.writeFile);
            checkCount = false;
        }
    }
    // A short write is recorded as a failure but still answers its count: 2 of 3 bytes answers 2.
    if (checkCount && count != length) port.Fail("Error writing to device.");
    return count;
}

}  // namespace brinsolate
