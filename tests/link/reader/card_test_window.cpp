/*
 * Drives a framed window's message loop for tests. DISPATCH counts each card-present message whose
 * wParam and lParam are both zero, then hands every message to WINDOW::DISPATCH.
 * WaitForCardMessages and Pump drain the thread's queue between short waits so that those messages
 * get dispatched.
 */
#include "card_test_window.h"

#include "core/private_messages.h"

namespace brinsolate::testing_support {
namespace {

void DispatchQueued() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

}  // namespace

CARDTESTWINDOW::CARDTESTWINDOW() { CreateFramed(nullptr, WS_OVERLAPPEDWINDOW, 0, nullptr, 0); }

LRESULT CARDTESTWINDOW::DISPATCH(EVENT& e) {
    if (e.MESSAGE() == msg::kCardPresent && e.WPARAM() == 0 && e.LPARAM() == 0) ++cardMessages_;
    return WINDOW::DISPATCH(e);
}

bool CARDTESTWINDOW::WaitForCardMessages(int count, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        DispatchQueued();
        // The count is checked after each drain, so the wait ends as soon as enough messages are
        // in. The unsigned tick subtraction stays right even when GetTickCount wraps.
        if (cardMessages_ >= count || ::GetTickCount() - start >= milliseconds) return cardMessages_ >= count;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void CARDTESTWINDOW::Pump(DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    do {
        DispatchQueued();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (::GetTickCount() - start < milliseconds);
    DispatchQueued();
}

DEFINE_CLASS(CARDTESTWINDOW)

}  // namespace brinsolate::testing_support
