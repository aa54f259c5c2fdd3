#include "link/reader/acr120_monitor.h"

#include <algorithm>

#include "core/private_messages.h"
#include "platform/gui/app.h"

namespace brinsolate {
namespace {

constexpr DWORD kPollMilliseconds = 300;

}  // namespace

SelectedTag SelectedTag::Of(uint8_t type, uint8_t length, const uint8_t* serial) {
    SelectedTag tag;
    tag.type = type;
    tag.length = length;
    std::copy_n(serial, std::min<size_t>(length, tag.serial.size()), tag.serial.begin());
    return tag;
}

Acr120Monitor::Acr120Monitor() : stopEvent_(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

Acr120Monitor::~Acr120Monitor() { Stop(); }

Acr120Monitor::StartResult Acr120Monitor::Start(HWND target, int16_t readerHandle, acr120::SelectProc select) {
    if (polling_.load()) return StartResult::AlreadyRunning;
    // A thread that has posted its card may not have returned yet.
    Join();
    if (!stopEvent_) return StartResult::ThreadFailed;
    target_ = target;
    readerHandle_ = readerHandle;
    select_ = select;
    ::ResetEvent(stopEvent_.get());
    // The thread's own reference to the library, taken before the thread
    // exists: an exit procedure that frees the library cannot unload the code
    // the thread calls. Given back when the thread has been joined.
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(select),
                         pinnedLibrary_.put());
    // Running from here on, before the thread exists, so a stop or a start
    // that comes first sees it.
    polling_.store(true);
    thread_.reset(::CreateThread(nullptr, 0, &Acr120Monitor::Run, this, 0, nullptr));
    if (!thread_) {
        polling_.store(false);
        pinnedLibrary_.reset();
        return StartResult::ThreadFailed;
    }
    return StartResult::Started;
}

void Acr120Monitor::Stop() {
    if (stopEvent_) ::SetEvent(stopEvent_.get());
    Join();
}

void Acr120Monitor::CardHandled(const SelectedTag& tag) {
    std::lock_guard guard(handledLock_);
    handled_ = tag;
}

void Acr120Monitor::CardLeft() {
    std::lock_guard guard(handledLock_);
    handled_.reset();
}

bool Acr120Monitor::IsNewCard(const std::optional<SelectedTag>& tag) {
    std::lock_guard guard(handledLock_);
    if (!tag) handled_.reset();
    return tag && tag != handled_;
}

void Acr120Monitor::Join() {
    if (!thread_) return;
    ::WaitForSingleObject(thread_.get(), INFINITE);
    thread_.reset();
    polling_.store(false);
    pinnedLibrary_.reset();
}

DWORD WINAPI Acr120Monitor::Run(void* self) {
    auto& monitor = *static_cast<Acr120Monitor*>(self);
    uint8_t tagType = 0, serialLength = 0;
    uint8_t serial[acr120::kSerialBufferSize];
    bool cardFound = false;
    while (::WaitForSingleObject(monitor.stopEvent_.get(), 0) != WAIT_OBJECT_0) {
        std::optional<SelectedTag> tag;
        if (monitor.select_(monitor.readerHandle_, &tagType, &serialLength, serial) == 0)
            tag = SelectedTag::Of(tagType, serialLength, serial);
        if (monitor.IsNewCard(tag)) {
            cardFound = true;
            break;
        }
        if (::WaitForSingleObject(monitor.stopEvent_.get(), kPollMilliseconds) == WAIT_OBJECT_0) break;
    }
    monitor.polling_.store(false);
    // A stop that came while the card answered wins: the window no longer waits.
    if (cardFound && ::WaitForSingleObject(monitor.stopEvent_.get(), 0) != WAIT_OBJECT_0)
        PostToQueue(monitor.target_, msg::kCardPresent, 0, 0);
    return 0;
}

}  // namespace brinsolate
