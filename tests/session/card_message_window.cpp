/*
 * Makes a window that is never shown and counts the msg::kCardPresent messages that reach it with
 * both parameters zero. The constructor hands `this` to CreateWindowExA. The window procedure
 * stores that pointer at WM_NCCREATE and looks it up for each card message. WaitForCardMessages
 * and Pump only dispatch what is queued for the calling thread, so they must run on the thread
 * that made the window.
 */
#include "card_message_window.h"

#include "core/private_messages.h"

namespace brinsolate::testing_support {
namespace {

constexpr const char* kClassName = "BrinsolateCardMessageWindow";

}  // namespace

CardMessageWindow::CardMessageWindow() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &CardMessageWindow::Procedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    ::RegisterClassA(&windowClass);  // fails harmlessly when registered before
    window_ = ::CreateWindowExA(0, kClassName, "Card message window", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                nullptr, windowClass.hInstance, this);
}

CardMessageWindow::~CardMessageWindow() {
    if (window_)
        ::DestroyWindow(window_);
}

LRESULT CALLBACK CardMessageWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // Until WM_NCCREATE stores the pointer, GWLP_USERDATA reads zero, which is why the lookup
        // below checks for null.
        auto* self = static_cast<CardMessageWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // A card message with other parameters goes on to DefWindowProcA and is not counted.
    if (message == msg::kCardPresent && wParam == 0 && lParam == 0) {
        if (auto* self = reinterpret_cast<CardMessageWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA)))
            ++self->cardMessages_;
        return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

void CardMessageWindow::DispatchQueued() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

// The unsigned DWORD subtraction of tick counts stays right across GetTickCount's wrap. With no
// handles, MsgWaitForMultipleObjects returns after at most 10 ms or as soon as input arrives, so a
// message is handled within about one wait.
bool CardMessageWindow::WaitForCardMessages(int count, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        DispatchQueued();
        // Answers the moment the message is in, as a window would act on it.
        if (cardMessages_ >= count || ::GetTickCount() - start >= milliseconds)
            return cardMessages_ >= count;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void CardMessageWindow::Pump(DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    do {
        DispatchQueued();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (::GetTickCount() - start < milliseconds);
    // A last dispatch takes in what arrived during the final wait.
    DispatchQueued();
}

}  // namespace brinsolate::testing_support
