#include "platform/http/pumped_call.h"

#include <algorithm>

#include "platform/win32/handles.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

namespace {

DWORD WINAPI RunWork(void* work) {
    (*static_cast<const std::function<void()>*>(work))();
    return 0;
}

// Milliseconds since `start`, wrapping like the tick count itself.
uint32_t Since(DWORD start) { return ::GetTickCount() - start; }

}  // namespace

bool CallWhilePumping(const std::function<void()>& work, const std::function<void()>& pump, uint32_t timeoutMs,
                      const std::function<void()>& cancel) {
    const DWORD start = ::GetTickCount();
    KernelHandle thread(::CreateThread(nullptr, 0, &RunWork, const_cast<std::function<void()>*>(&work), 0, nullptr));
    if (!thread) {
        work();
        return Since(start) <= timeoutMs;
    }
    bool inTime = true;
    for (;;) {
        pump();
        // Messages that arrive wake the wait; those the pump left queued do not.
        const DWORD wait = inTime ? timeoutMs - std::min(Since(start), timeoutMs) : INFINITE;
        const HANDLE handle = thread.get();
        const DWORD woken = ::MsgWaitForMultipleObjects(1, &handle, FALSE, wait, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) return inTime;
        if (inTime && Since(start) >= timeoutMs) {
            inTime = false;
            cancel();
        }
    }
}

}  // namespace brinsolate
