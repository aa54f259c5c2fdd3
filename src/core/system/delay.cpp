#include "core/system/delay.h"

#include "platform/gui/app.h"
#include "platform/runtime/services.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

namespace {

constexpr DWORD kIdleSliceMs = 5;

}  // namespace

uint32_t DELAY(uint32_t nMilliseconds) {
    const uint32_t start = Services().TickCount();
    uint32_t passed = 0;
    while (passed < nMilliseconds) {
        ApplicationExec(1);  // what is queued now, through the application's own loop
        // Idle until a message arrives or a short slice has gone, rather
        // than spinning the processor.
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kIdleSliceMs, QS_ALLINPUT);
        passed = Services().TickCount() - start;  // modulo 2^32: the tick count wraps
    }
    return passed;
}

}  // namespace brinsolate
