#include "windows/app/form_windows.h"

#include "platform/gui/control.h"
#include "platform/gui/handle_registry.h"

namespace brinsolate {

WINDOW* ParentObject(HWND focused) { return GetObjectByHandle(::GetParent(focused)); }

DIALOGWINDOW* DialogAround(HWND focused) {
    HWND parent = ::GetParent(focused);
    if (auto* dialog = dynamic_cast<DIALOGWINDOW*>(GetObjectByHandle(parent))) return dialog;
    return parent ? dynamic_cast<DIALOGWINDOW*>(GetObjectByHandle(::GetParent(parent))) : nullptr;
}

HWND TopLevelAbove(HWND focused) {
    HWND window = ::GetParent(focused);
    while (window && (::GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD)) window = ::GetParent(window);
    return window;
}

bool AnswersFalse(VOBJECT* object, Symbol name) {
    if (!object || !object->IsAccess(name)) return false;
    const Value answer = object->Access(name);
    return answer.IsLogic() && !answer.AsLogic();
}

bool IsInGrid(CONTROL* control) {
    if (!control || !control->IsAccess("OWNER"_sym)) return false;
    const Value owner = control->Access("OWNER"_sym);
    return owner.IsObject() && owner.AsObject() && owner.AsObject()->IsInstanceOf("BBROWSER"_sym);
}

}  // namespace brinsolate
