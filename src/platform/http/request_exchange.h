// The network half of one request: send the prepared request and read its
// answer. Each call blocks until the server answers or a time-out ends it,
// so CHTTP runs this on its request thread while the windows go on.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/win32/windows_api.h"

namespace brinsolate {

struct RequestExchange {
    enum class Outcome {
        Answered,    // `answer` is the whole body
        Failed,      // a call failed with `error`
        TooLarge,    // the body is longer than allowed
        Redirected,  // the server answered `status` (3xx) and pointed to `location`
        Cut,         // the body ended before the length the server gave it
        Chunked,     // the body came in chunks, whose last one WinINet does not tell apart from a cut
    };
    Outcome outcome = Outcome::Failed;
    std::string answer;  // the whole body when answered
    DWORD error = 0;     // the failing call's error code
    DWORD status = 0;    // the HTTP status, when the server sent one
    std::string location;
};

// Sends `body` on `request` and reads the answer to its end; a body beyond
// `maxAnswer` bytes is not read further. No redirect is followed: the request
// is opened with INTERNET_FLAG_NO_AUTO_REDIRECT. Once `givenUp` is set, no
// further WinINet call is made on `request` (whose handle the waiting side
// closes then) and the exchange fails as cancelled.
RequestExchange SendAndRead(HINTERNET request, std::string_view body, std::size_t maxAnswer,
                            const std::atomic<bool>& givenUp);

}  // namespace brinsolate
