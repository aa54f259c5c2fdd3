/*
 * Records a port failure as a text plus the thread's last system error.
 */
#include "devices/port.h"

#include "platform/win32/windows_api.h"

namespace brinsolate {

void PORT::Fail(std::string text) {
    errorText_ = std::move(text);
    // The code is taken at call time, so Fail must come before any other call that changes the
    // last error.
    errorCode_ = static_cast<int32_t>(::GetLastError());
}

DEFINE_CLASS(PORT)

}  // namespace brinsolate
