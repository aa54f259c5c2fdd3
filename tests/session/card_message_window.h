// A plain window that counts the card messages it gets, for tests of the
// reader's monitor thread.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate::testing_support {

class CardMessageWindow {
public:
    CardMessageWindow();
    ~CardMessageWindow();
    CardMessageWindow(const CardMessageWindow&) = delete;
    CardMessageWindow& operator=(const CardMessageWindow&) = delete;

    HWND Handle() const { return window_; }
    int CardMessages() const { return cardMessages_; }
    // Runs the message loop until `count` card messages have come in all, or
    // the time is up; answers TRUE when they came.
    bool WaitForCardMessages(int count, DWORD milliseconds);
    // Runs the message loop for the given time.
    void Pump(DWORD milliseconds);

private:
    static void DispatchQueued();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    int cardMessages_ = 0;
};

}  // namespace brinsolate::testing_support
