// A window's registry key: its own class name, preceded by the class names of
// its owners for as long as each owner is a framework dialog window, outermost
// first, joined by "\". A dialog opened by the main window (a data window) or
// without owner has its own class name alone.
//
// Written over any window type that answers ClassName() and OWNER() (a
// pointer, null without owner); the caller says which owners are framework
// dialog windows.
#pragma once

#include <string>

namespace brinsolate {

template <class Window, class IsFrameworkDialog>
std::string WindowRegistryKey(const Window& window, IsFrameworkDialog isFrameworkDialog) {
    std::string key(window.ClassName());
    for (const Window* owner = window.OWNER(); owner && isFrameworkDialog(*owner); owner = owner->OWNER())
        key = std::string(owner->ClassName()) + "\\" + key;
    return key;
}

}  // namespace brinsolate
