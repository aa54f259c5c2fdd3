/*
 * Shows a small captioned popup, centred over the owner's window or the work area, whose inside is
 * one centred text control. It appears without taking activation and is destroyed with the object.
 * When the popup cannot be made, the object simply holds no window.
 */
#include "platform/report/print_progress.h"

namespace brinsolate::report {

namespace {
constexpr int kWidth = 320, kHeight = 100;
}

PrintProgress::PrintProgress(HWND owner, const std::string& caption, const std::string& message) {
    RECT area;
    // The work area is used when there is no owner or its rectangle cannot be read.
    if (!owner || !::GetWindowRect(owner, &area)) ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    // Centring: an area from 0 to 1920 gives x = (0 + 1920 - 320) / 2 = 800.
    const int x = (area.left + area.right - kWidth) / 2, y = (area.top + area.bottom - kHeight) / 2;
    // A plain frame with the caption; the message is a text control covering its inside.
    window_ = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", caption.c_str(), WS_POPUP | WS_CAPTION | WS_BORDER, x, y,
                                kWidth, kHeight, owner, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    // Without a frame, Handle() returns null and the destructor does nothing.
    if (!window_) return;  // printing goes on without it
    RECT inside;
    ::GetClientRect(window_, &inside);
    HWND text =
        ::CreateWindowExA(0, "STATIC", message.c_str(), WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE, 0, 0,
                          inside.right, inside.bottom, window_, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ::SendMessageA(text, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    ::ShowWindow(window_, SW_SHOWNOACTIVATE);
    ::UpdateWindow(window_);
}

// Destroying the frame also destroys its text child.
PrintProgress::~PrintProgress() {
    if (window_) ::DestroyWindow(window_);
}

}  // namespace brinsolate::report
