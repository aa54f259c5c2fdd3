// The database information window that Ctrl+Shift+F12 opens from any
// window. The data layer's window installs how it is opened; until then the
// key is still taken, and opens nothing.
#pragma once

#include <functional>

namespace brinsolate {

// `open` creates the window and shows it; an empty function removes it.
void SetDatabaseInfoWindow(std::function<void()> open);
// Opens the installed window; nothing while none is installed.
void OpenDatabaseInfoWindow();

}  // namespace brinsolate
