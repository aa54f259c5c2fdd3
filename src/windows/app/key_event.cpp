// _APP:EXECKEYEVENT: the keys the application takes before any window sees
// them, tested in this order: Esc (closing on its release), Enter-to-select
// in lists and edits, Ctrl+Shift+Home (a picture of the screen), then the
// dialogs' own CHECKKEYEVENT.
#include <optional>
#include <string>

#include "core/system/key_state.h"
#include "platform/gui/control.h"
#include "platform/gui/handle_registry.h"
#include "windows/app/app_object.h"
#include "windows/app/form_windows.h"
#include "windows/capture/save_screen.h"

namespace brinsolate {
namespace {

bool IsLogicTrue(const Value& v) { return v.IsLogic() && v.AsLogic(); }

// CHECKKEYEVENT of `window` when it has one; a logic answer is final.
std::optional<bool> AskKeyHook(VOBJECT* window, UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    if (!window || !window->IsMethod("CHECKKEYEVENT"_sym)) return std::nullopt;
    const Value answer = window->Send("CHECKKEYEVENT"_sym, {Value(int(nMessage)), Value(int64_t(nWParam)),
                                                            Value(int64_t(nLParam))});
    return answer.IsLogic() ? std::optional<bool>(answer.AsLogic()) : std::nullopt;
}

}  // namespace

bool _APP::EXECKEYEVENT(HWND hWnd, UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    const bool keyDown = nMessage == WM_KEYDOWN;
    if (keyDown && nWParam == VK_ESCAPE) EscPressed(hWnd);
    if (nMessage == WM_KEYUP && nWParam == VK_ESCAPE && !LESCTAKEN && EscReleased(hWnd)) return true;
    if (keyDown && nWParam == VK_RETURN && EnterToSelect(hWnd)) return true;
    if (keyDown && nWParam == VK_HOME && ISKEYCONTROLPRESS() && ISKEYSHIFTPRESS()) return SaveScreen(hWnd);
    if (keyDown || nMessage == WM_CHAR) return AskCheckKeyEvent(hWnd, nMessage, nWParam, nLParam);
    return false;
}

void _APP::EscPressed(HWND hWnd) {
    WINDOW* parent = ParentObject(hWnd);
    const bool takesEsc = parent && (parent->IsInstanceOf("_BCOMBOEDITCHOICE"_sym) ||
                                     parent->IsInstanceOf("_DIALOGWINDOWPILIH"_sym));
    LESCTAKEN = takesEsc || IsInGrid(GetControlByHandle(hWnd));
}

bool _APP::EscReleased(HWND hWnd) {
    WINDOW* parent = ParentObject(hWnd);
    if (parent && parent->IsExactly("__FORMDIALOGWINDOW"_sym)) parent->Send("ESCEXIT"_sym);
    WINDOW* topLevel = GetObjectByHandle(TopLevelAbove(hWnd));
    if (!topLevel || !topLevel->IsInstanceOf("_DIALOGWINDOW"_sym)) return false;
    topLevel->Send("ESCEXIT"_sym);
    return true;
}

bool _APP::EnterToSelect(HWND hWnd) {
    CONTROL* control = GetControlByHandle(hWnd);
    if (!control) return false;
    const bool selects = control->IsInstanceOf("_LISTBOX"_sym) || control->IsInstanceOf("_LISTVIEW"_sym) ||
                         control->IsInstanceOf("_SINGLELINEEDIT"_sym);
    if (!selects || !control->IsAccess("ENTERTOSELECT"_sym) || !IsLogicTrue(control->Access("ENTERTOSELECT"_sym)))
        return false;
    if (control->IsMethod("ITEM_SELECT"_sym)) {
        control->Send("ITEM_SELECT"_sym);
        return true;
    }
    // The window the control reports to: the dialog, or a form's data window.
    WINDOW* owner = control->OWNER();
    const std::string& name = control->NAMESYM().Name();
    if (!owner || name.empty()) return false;
    const Symbol select(name + "_Select");
    if (!owner->IsMethod(select)) return false;
    owner->Send(select);
    return true;
}

bool _APP::SaveScreen(HWND hWnd) {
    WINDOW* owner = ParentObject(hWnd);
    if (!owner) owner = GetObjectByHandle(TopLevelAbove(hWnd));
    SAVESCREENTOJPG(owner, nullptr);
    return true;
}

bool _APP::AskCheckKeyEvent(HWND hWnd, UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    DIALOGWINDOW* dialog = DialogAround(hWnd);
    if (dialog && dialog->IsMethod("CHECKKEYEVENT"_sym))
        return AskKeyHook(dialog, nMessage, nWParam, nLParam).value_or(false);
    CONTROL* control = GetControlByHandle(hWnd);
    if (!IsInGrid(control)) return false;
    const Value grid = control->Access("OWNER"_sym);
    if (!grid.AsObject()->IsAccess("OWNER"_sym)) return false;
    const Value holder = grid.AsObject()->Access("OWNER"_sym);
    return holder.IsObject() && AskKeyHook(holder.AsObject().get(), nMessage, nWParam, nLParam).value_or(false);
}

}  // namespace brinsolate
