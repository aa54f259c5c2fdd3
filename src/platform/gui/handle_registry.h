// Handle-to-object look-ups for the objects the GUI layer made: windows,
// controls and menus. Windows' own per-window user data stays free for the
// system's markers; the maps live here instead. GUI thread only.
#pragma once

#include <unordered_map>

#include "platform/win32/windows_api.h"

namespace brinsolate {

class WINDOW;
class CONTROL;
class MENU;

// The object bound to a handle, or nullptr for a handle the layer did not
// bind (a window of another library, a destroyed window).
WINDOW* GetObjectByHandle(HWND window);
CONTROL* GetControlByHandle(HWND window);
MENU* WCGetMenuByHandle_(HMENU menu);

// Makes `menu` the object found for `handle` (a sub-menu answers its menu
// object); the registration ends when the menu object is destroyed.
void WCRegisterMenu_(MENU* menu, HMENU handle);

namespace gui_detail {

// One map per kind of object. Binding is done by the classes themselves.
template <class Handle, class Object>
class HandleMap {
public:
    void Bind(Handle handle, Object* object) { map_[handle] = object; }
    void Unbind(Handle handle) { map_.erase(handle); }
    void UnbindObject(const Object* object) {
        std::erase_if(map_, [object](const auto& entry) { return entry.second == object; });
    }
    Object* Find(Handle handle) const {
        const auto it = map_.find(handle);
        return it == map_.end() ? nullptr : it->second;
    }
    // Calls f(handle, object) for every binding, in no particular order.
    template <class F>
    void ForEach(F f) const {
        for (const auto& [handle, object] : map_) f(handle, object);
    }

private:
    std::unordered_map<Handle, Object*> map_;
};

HandleMap<HWND, WINDOW>& WindowMap();
HandleMap<HWND, CONTROL>& ControlMap();
HandleMap<HMENU, MENU>& MenuMap();

}  // namespace gui_detail
}  // namespace brinsolate
