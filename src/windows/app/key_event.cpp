// _APP:EXECKEYEVENT: the keys the application takes before any window sees
// them, tested in this order: Esc (closing on its release), Enter-to-select
// in lists and edits, Ctrl+Shift+Home (a picture of the screen), then the
// dialogs' own CHECKKEYEVENT.
#include <string>
#include <utility>

#include "core/system/key_state.h"
#include "platform/gui/control.h"
#include "platform/gui/handle_registry.h"
#include "windows/app/app_object.h"
#include "windows/app/form_windows.h"
#include "platform/gui/form_surface.h"
#include "windows/capture/save_screen.h"
#include "windows/dialog/dialog_window.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

bool _APP::EXECKEYEVENT(HWND hWnd, UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    const bool keyDown = nMessage == WM_KEYDOWN;
    if (keyDown && nWParam == VK_ESCAPE) EscPressed(hWnd);
    if (nMessage == WM_KEYUP && nWParam == VK_ESCAPE && EscReleased(hWnd)) return true;
    if (keyDown && nWParam == VK_RETURN && EnterToSelect(hWnd)) return true;
    if (keyDown && nWParam == VK_HOME && ISKEYCONTROLPRESS() && ISKEYSHIFTPRESS()) return SaveScreen(hWnd);
    if (keyDown || nMessage == WM_CHAR) return AskCheckKeyEvent(hWnd, nMessage, nWParam, nLParam);
    return false;
}

void _APP::EscPressed(HWND hWnd) {
    const bool inChoiceWindow = dynamic_cast<ChoiceWindow*>(ParentObject(hWnd)) != nullptr;
    LESCTAKEN = inChoiceWindow || GridAround(hWnd) || ComboListDropped(hWnd);
    escPress_ = {TopLevelAbove(hWnd), Activations()};
}

// One Esc closes one window: the release acts only where its key-down
// arrived, with no window activated in between. A message box, a popup
// menu or a window that closes on the key-down takes it in its own loop or
// its own window, and the release alone then reaches the window under it.
bool _APP::EscReleased(HWND hWnd) {
    const EscPress press = std::exchange(escPress_, {});
    if (LESCTAKEN || !press.window || press.window != TopLevelAbove(hWnd) || press.activations != Activations())
        return false;
    if (auto* surface = dynamic_cast<FORMDIALOGWINDOW_*>(ParentObject(hWnd))) surface->ESCEXIT();
    auto* dialog = dynamic_cast<_DIALOGWINDOW*>(GetObjectByHandle(TopLevelAbove(hWnd)));
    if (!dialog) return false;
    dialog->ESCEXIT();
    return true;
}

bool _APP::EnterToSelect(HWND hWnd) {
    CONTROL* control = GetControlByHandle(hWnd);
    auto* selectable = dynamic_cast<EnterSelectable*>(control);
    if (!selectable || !selectable->ENTERTOSELECT()) return false;
    if (selectable->ITEM_SELECT()) return true;
    // The window the control reports to (the dialog, or a form's data
    // window) by the method named after the control.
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
    if (DIALOGWINDOW* dialog = DialogAround(hWnd)) return dialog->CHECKKEYEVENT(int(nMessage), nWParam, nLParam);
    // A cell editor of a grid: the window that holds the grid.
    CONTROL* grid = GridAround(hWnd);
    WINDOW* holder = grid ? grid->OWNER() : nullptr;
    return holder && holder->CHECKKEYEVENT(int(nMessage), nWParam, nLParam);
}

}  // namespace brinsolate
