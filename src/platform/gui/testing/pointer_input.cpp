/*
 * Pumps the application's queue while it polls a condition, for at most a time limit.
 */
#include "platform/gui/testing/pointer_input.h"

#include "platform/gui/app.h"

namespace brinsolate::testing {

// Alternates one queue pass with a wait of up to 10 ms for new input; done is asked after each
// pass, so it is asked at least once, even for 0 ms.
bool PumpUntil(const std::function<bool()>& done, unsigned milliseconds) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        ApplicationExec(1);
        if (done()) return true;
        if (::GetTickCount() - start >= milliseconds) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void PumpFor(unsigned milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

}  // namespace brinsolate::testing
