/*
 * Keeps the three handle maps as function-local statics, built on first use, and answers look-ups
 * on them. A null handle is never looked up and gives nullptr.
 */
#include "platform/gui/handle_registry.h"

namespace brinsolate {
namespace gui_detail {

HandleMap<HWND, WINDOW>& WindowMap() {
    static HandleMap<HWND, WINDOW> map;
    return map;
}
HandleMap<HWND, CONTROL>& ControlMap() {
    static HandleMap<HWND, CONTROL> map;
    return map;
}
HandleMap<HMENU, MENU>& MenuMap() {
    static HandleMap<HMENU, MENU> map;
    return map;
}

}  // namespace gui_detail

WINDOW* GetObjectByHandle(HWND window) { return window ? gui_detail::WindowMap().Find(window) : nullptr; }
CONTROL* GetControlByHandle(HWND window) { return window ? gui_detail::ControlMap().Find(window) : nullptr; }
MENU* WCGetMenuByHandle_(HMENU menu) { return menu ? gui_detail::MenuMap().Find(menu) : nullptr; }
// A null menu or handle is ignored; binding a handle again replaces the object it had.
void WCRegisterMenu_(MENU* menu, HMENU handle) {
    if (menu && handle) gui_detail::MenuMap().Bind(handle, menu);
}

}  // namespace brinsolate
