// The card monitor of one reader object: a thread that selects every 300 ms
// until a card answers, posts the card message to a window and ends.
//
// The thread is joinable and its state is atomic: Stop wakes the thread and
// waits until it has ended, a restart after a card waits for the ending
// thread instead of refusing, and destroying the monitor stops it, so no
// thread outlives the object it works for.
#pragma once

#include <atomic>

#include "platform/win32/handles.h"
#include "link/reader/acr120_library_api.h"

namespace brinsolate {

class Acr120Monitor {
public:
    enum class StartResult { Started, AlreadyRunning, ThreadFailed };

    Acr120Monitor();
    ~Acr120Monitor();
    Acr120Monitor(const Acr120Monitor&) = delete;
    Acr120Monitor& operator=(const Acr120Monitor&) = delete;

    // Polls the reader with `select` and posts the card message to `target`
    // once a card answers. The thread calls nothing but `select`.
    StartResult Start(HWND target, int16_t readerHandle, acr120::SelectProc select);
    // Ends a running thread and waits for it; nothing is posted afterwards.
    void Stop();
    bool IsRunning() const { return polling_.load(); }

private:
    static DWORD WINAPI Run(void* self);
    void Join();

    KernelHandle stopEvent_;
    KernelHandle thread_;
    ModuleHandle pinnedLibrary_;
    // TRUE from the start request until the thread leaves its loop.
    std::atomic<bool> polling_{false};
    HWND target_ = nullptr;
    int16_t readerHandle_ = -1;
    acr120::SelectProc select_ = nullptr;
};

}  // namespace brinsolate
