// The network half of one request: send the prepared request and read its
// answer. Each call blocks until the server answers or a time-out ends it,
// so CHTTP runs this on a thread of its own while the windows go on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/win32/windows_api.h"

namespace brinsolate {

struct RequestExchange {
    enum class Outcome { Answered, Failed, TooLarge };
    Outcome outcome = Outcome::Failed;
    std::string answer;  // the whole body when answered
    DWORD error = 0;     // the failing call's error code
};

// Sends `body` on `request` and reads the answer to its end; a body beyond
// `maxAnswer` bytes is not read further.
RequestExchange SendAndRead(HINTERNET request, std::string_view body, std::size_t maxAnswer);

}  // namespace brinsolate
