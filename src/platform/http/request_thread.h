// The thread a session's requests run on while the GUI thread lets window
// messages run, so the windows repaint and timers fire meanwhile. One thread
// serves request after request: starting one for each cost more under Wine
// than many a request itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/http/request_exchange.h"

namespace brinsolate {

class RequestThread {
public:
    RequestThread() = default;
    // An idle thread ends; a thread still in a call given up ends after it.
    ~RequestThread();
    RequestThread(const RequestThread&) = delete;
    RequestThread& operator=(const RequestThread&) = delete;

    // SendAndRead on the thread, calling `pump` whenever messages arrive,
    // until it ends or `timeoutMs` have passed. Empty when the time ran out:
    // the exchange is given up, and so is its thread, which may still wait in
    // WinINet (Wine wakes no blocked read when its handle closes). The caller
    // then closes the request's handles; the next exchange runs on a new
    // thread. So it is too when the pump throws. When no thread can be made,
    // the exchange runs here, without messages.
    std::optional<RequestExchange> Exchange(HINTERNET request, std::string_view body, std::size_t maxAnswer,
                                            const std::function<void()>& pump, uint32_t timeoutMs);

    // Gives up the exchange under way, if any (its handles are about to be
    // closed by a message the pump runs): its thread makes no further
    // WinINet call, and the exchange fails as cancelled once its call ends.
    void Cancel();

private:
    struct Worker;
    static DWORD WINAPI Serve(void* worker);
    static std::shared_ptr<Worker> Start();
    static void GiveUp(Worker& worker);
    // Gives up the exchange's worker, which the next exchange then does not use.
    void Abandon(const std::shared_ptr<Worker>& worker);

    std::shared_ptr<Worker> worker_;
    bool exchanging_ = false;
};

}  // namespace brinsolate
