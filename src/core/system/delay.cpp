#include "core/system/delay.h"

#include "platform/runtime/services.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

namespace {

constexpr DWORD kIdleSliceMs = 5;

// Handles what is queued and returns. A WM_QUIT is put back, so that the
// message loop that owns it still ends.
void HandleQueuedMessages() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

}  // namespace

uint32_t DELAY(uint32_t nMilliseconds) {
    const uint32_t start = Services().TickCount();
    uint32_t passed = 0;
    while (passed < nMilliseconds) {
        HandleQueuedMessages();
        // Idle until a message arrives or a short slice has gone, rather
        // than spinning the processor.
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kIdleSliceMs, QS_ALLINPUT);
        passed = Services().TickCount() - start;  // modulo 2^32: the tick count wraps
    }
    return passed;
}

}  // namespace brinsolate
