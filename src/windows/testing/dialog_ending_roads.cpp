/*
 * Lists the ways to end a dialog as named callbacks, then tries them in order on one dialog and
 * reports which one made its window go.
 */
#include "windows/testing/dialog_ending_roads.h"

#include "platform/win32/windows_api.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::testing {

std::span<const DialogEndingRoad> DialogEndingRoads() {
    static constexpr DialogEndingRoad kRoads[] = {
        {"a click sent to Close",
         [](_DIALOGWINDOW& dialog, int closeButton) {
             ::SendMessageA(::GetDlgItem(dialog.HANDLE(), closeButton), BM_CLICK, 0, 0);
         }},
        {"ENDDIALOG", [](_DIALOGWINDOW& dialog, int) { dialog.ENDDIALOG(1); }},
        {"Esc", [](_DIALOGWINDOW& dialog, int) { dialog.ESCEXIT(); }},
        {"Alt+F4 or the system menu's Close",
         [](_DIALOGWINDOW& dialog, int) { ::SendMessageA(dialog.HANDLE(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"WM_CLOSE", [](_DIALOGWINDOW& dialog, int) { ::SendMessageA(dialog.HANDLE(), WM_CLOSE, 0, 0); }},
    };
    // The array is static, so the span stays valid after the return.
    return kRoads;
}

std::vector<std::string> RoadsThatEnded(_DIALOGWINDOW& dialog, int closeButton, const std::string& moment) {
    const HWND window = dialog.HANDLE();
    // The handle is read once, so each road is judged by whether that window still exists
    // afterwards. The loop stops at the first road that destroys it.
    if (!::IsWindow(window)) return {};  // an earlier moment ended it
    for (const DialogEndingRoad& road : DialogEndingRoads()) {
        road.take(dialog, closeButton);
        if (!::IsWindow(window)) return {moment + ": " + road.name};
    }
    return {};
}

}  // namespace brinsolate::testing
