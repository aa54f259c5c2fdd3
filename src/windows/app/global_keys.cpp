// APP:EXECGLOBAL: keys that belong to no window.
#include "windows/app/app_object.h"
#include "windows/app/database_info_key.h"

namespace brinsolate {
namespace {

std::function<void()>& DatabaseInfoWindow() {
    static std::function<void()> open;
    return open;
}

}  // namespace

void SetDatabaseInfoWindow(std::function<void()> open) { DatabaseInfoWindow() = std::move(open); }

void OpenDatabaseInfoWindow() {
    if (DatabaseInfoWindow()) DatabaseInfoWindow()();
}

bool _APP::EXECGLOBAL(HWND, UINT nMessage, WPARAM nWParam, LPARAM) {
    if (nMessage != WM_KEYDOWN || nWParam != VK_F12) return false;
    BYTE state[256] = {};
    if (!::GetKeyboardState(state) || !(state[VK_CONTROL] & 0x80) || !(state[VK_SHIFT] & 0x80)) return false;
    OpenDatabaseInfoWindow();
    return true;
}

}  // namespace brinsolate
