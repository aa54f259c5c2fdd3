// The card monitor of one reader object: a thread that selects every 300 ms
// until a card answers, posts the card message to a window and ends.
//
// The thread is joinable and its state is atomic: Stop wakes the thread and
// waits until it has ended, a restart after a card waits for the ending
// thread instead of refusing, and destroying the monitor stops it, so no
// thread outlives the object it works for.
//
// A card the window has worked on is handled: the monitor does not report
// it again while it lies on the reader, only once the reader was found
// empty (by the monitor's select, or by a call of the window answering
// "No Tag"), or when another card answers.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <optional>

#include "platform/win32/handles.h"
#include "link/reader/acr120_library_api.h"

namespace brinsolate {

// A card as a select names it: its tag type and the bytes of its serial.
struct SelectedTag {
    uint8_t type = 0;
    uint8_t length = 0;
    std::array<uint8_t, acr120::kSerialBufferSize> serial{};

    // From what a select answered: only the first `length` serial bytes count.
    static SelectedTag Of(uint8_t type, uint8_t length, const uint8_t* serial);
    bool operator==(const SelectedTag&) const = default;
};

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
    // The window has worked on this card: it is not reported again until it has left.
    void CardHandled(const SelectedTag& tag);
    // A call of the window found no card: the one handled has left the reader.
    void CardLeft();

private:
    static DWORD WINAPI Run(void* self);
    void Join();
    // TRUE for a card still to be reported; a select that found no card
    // (`tag` empty) forgets the handled card.
    bool IsNewCard(const std::optional<SelectedTag>& tag);

    KernelHandle stopEvent_;
    KernelHandle thread_;
    ModuleHandle pinnedLibrary_;
    // TRUE from the start request until the thread leaves its loop.
    std::atomic<bool> polling_{false};
    HWND target_ = nullptr;
    int16_t readerHandle_ = -1;
    acr120::SelectProc select_ = nullptr;
    std::mutex handledLock_;  // the window thread sets the handled card, the monitor thread forgets it
    std::optional<SelectedTag> handled_;
};

}  // namespace brinsolate
