#include "platform/http/request_thread.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "platform/runtime/scoped_flag.h"
#include "platform/win32/handles.h"

namespace brinsolate {

// What the two threads share. The GUI thread writes the exchange asked for
// and sets `wake`; the request thread writes its result and sets `done`: the
// events hand the fields over, so no lock is needed.
struct RequestThread::Worker {
    KernelHandle wake{::CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    KernelHandle done{::CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    // Set once the GUI thread has let go of this worker: its thread makes no
    // further WinINet call and ends.
    std::atomic<bool> givenUp{false};
    HINTERNET request = nullptr;
    std::string body;  // a copy: a given-up call may still send it
    std::size_t maxAnswer = 0;
    RequestExchange result;
};

namespace {

// Milliseconds since `start`, wrapping like the tick count itself.
uint32_t Since(DWORD start) { return ::GetTickCount() - start; }

}  // namespace

RequestThread::~RequestThread() {
    if (worker_) GiveUp(*worker_);
}

DWORD WINAPI RequestThread::Serve(void* parameter) {
    // The thread's own share: the worker lives until both threads let go.
    const std::unique_ptr<std::shared_ptr<Worker>> held(static_cast<std::shared_ptr<Worker>*>(parameter));
    Worker& worker = **held;
    for (;;) {
        ::WaitForSingleObject(worker.wake.get(), INFINITE);
        if (worker.givenUp) return 0;
        worker.result = SendAndRead(worker.request, worker.body, worker.maxAnswer, worker.givenUp);
        ::SetEvent(worker.done.get());
    }
}

std::shared_ptr<RequestThread::Worker> RequestThread::Start() {
    auto worker = std::make_shared<Worker>();
    if (!worker->wake || !worker->done) return nullptr;
    auto share = std::make_unique<std::shared_ptr<Worker>>(worker);
    const KernelHandle thread(::CreateThread(nullptr, 0, &Serve, share.get(), 0, nullptr));
    if (!thread) return nullptr;
    share.release();  // Serve frees it
    return worker;
}

void RequestThread::GiveUp(Worker& worker) {
    worker.givenUp = true;
    ::SetEvent(worker.wake.get());  // an idle thread ends now, a busy one after its call
}

void RequestThread::Cancel() {
    if (!exchanging_ || !worker_) return;
    GiveUp(*worker_);
    worker_.reset();
}

std::optional<RequestExchange> RequestThread::Exchange(HINTERNET request, std::string_view body, std::size_t maxAnswer,
                                                       const std::function<void()>& pump, uint32_t timeoutMs) {
    if (!worker_) worker_ = Start();
    if (!worker_) {
        const std::atomic<bool> never{false};
        return SendAndRead(request, body, maxAnswer, never);
    }
    // Held here too: a message the pump runs may give the worker up.
    const std::shared_ptr<Worker> worker = worker_;
    worker->request = request;
    worker->body.assign(body);
    worker->maxAnswer = maxAnswer;
    bool ended = false;
    try {
        const ScopedFlag exchanging(exchanging_);  // what Cancel may give up while the pump runs
        const DWORD start = ::GetTickCount();
        ::SetEvent(worker->wake.get());
        for (;;) {
            pump();
            // Messages that arrive wake the wait; those the pump left queued do not.
            const DWORD left = timeoutMs - std::min(Since(start), timeoutMs);
            const HANDLE done = worker->done.get();
            const DWORD woken = ::MsgWaitForMultipleObjects(1, &done, FALSE, left, QS_ALLINPUT);
            ended = woken == WAIT_OBJECT_0;
            if (ended || woken != WAIT_OBJECT_0 + 1 || Since(start) >= timeoutMs) break;
        }
    } catch (...) {
        // The thread may still be sending: the next exchange must not hand it another request.
        Abandon(worker);
        throw;
    }
    if (ended) return std::move(worker->result);
    Abandon(worker);
    return std::nullopt;
}

void RequestThread::Abandon(const std::shared_ptr<Worker>& worker) {
    GiveUp(*worker);
    if (worker_ == worker) worker_.reset();
}

}  // namespace brinsolate
