/*
 * Tries four ways of ending a dialog from outside, in a fixed order, and stops at the first after
 * which the window is gone. It answers that way prefixed by `moment`, or an empty list if the
 * dialog was already gone or survived all four.
 */
#include "dialog_ending_roads.h"

#include <functional>
#include <utility>

#include "platform/win32/windows_api.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

std::vector<std::string> RoadsThatEnded(_DIALOGWINDOW& dialog, int closeButton, const std::string& moment) {
    HWND window = dialog.HANDLE();
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"a click sent to Close", [&] { ::SendMessageA(::GetDlgItem(window, closeButton), BM_CLICK, 0, 0); }},
        {"Esc", [&] { dialog.ESCEXIT(); }},
        {"Alt+F4 or the system menu's Close", [&] { ::SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"WM_CLOSE", [&] { ::SendMessageA(window, WM_CLOSE, 0, 0); }},
    };
    if (!::IsWindow(window)) return {};  // an earlier moment ended it
    for (const auto& [road, take] : roads) {
        take();
        // Checking after each way keeps the later ways from acting on a destroyed window.
        if (!::IsWindow(window)) return {moment + ": " + road};
    }
    return {};
}

}  // namespace brinsolate::test
