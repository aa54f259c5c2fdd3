/*
 * Helpers that walk up from the focused window with GetParent and look up the GUI layer's objects
 * by handle. Each returns nullptr or FALSE when a window has no object or is of the wrong type.
 */
#include "windows/app/form_windows.h"

#include "platform/gui/control.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/win32_class.h"

namespace brinsolate {

WINDOW* ParentObject(HWND focused) { return GetObjectByHandle(::GetParent(focused)); }

DIALOGWINDOW* DialogAround(HWND focused) {
    HWND parent = ::GetParent(focused);
    // Only the parent and the grandparent are tried. Example: combo edit field → combo box →
    // dialog.
    if (auto* dialog = dynamic_cast<DIALOGWINDOW*>(GetObjectByHandle(parent))) return dialog;
    return parent ? dynamic_cast<DIALOGWINDOW*>(GetObjectByHandle(::GetParent(parent))) : nullptr;
}

HWND TopLevelAbove(HWND focused) {
    HWND window = ::GetParent(focused);
    while (window && (::GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD)) window = ::GetParent(window);
    return window;
}

CONTROL* GridAround(HWND focused) {
    CONTROL* parent = GetControlByHandle(::GetParent(focused));
    return dynamic_cast<GridControl*>(parent) ? parent : nullptr;
}

bool ComboListDropped(HWND focused) {
    // Either the focused window itself or its parent must be a ComboBox; anything else answers
    // FALSE.
    HWND combo = IsClass(focused, "ComboBox") ? focused : ::GetParent(focused);
    return combo && IsClass(combo, "ComboBox") && ::SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

}  // namespace brinsolate
