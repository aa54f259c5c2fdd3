#include "windows/app/form_navigation.h"

#include <optional>

#include "core/private_messages.h"
#include "platform/gui/control.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/win32_class.h"
#include "windows/app/form_windows.h"

namespace brinsolate {
namespace {

LONG_PTR Style(HWND window) { return ::GetWindowLongPtrA(window, GWL_STYLE); }

bool IsButtonOfType(HWND window, std::initializer_list<LONG_PTR> types) {
    if (!IsClass(window, "Button")) return false;
    const LONG_PTR type = Style(window) & BS_TYPEMASK;
    for (LONG_PTR t : types)
        if (type == t) return true;
    return false;
}

// Owner-drawn buttons count as push buttons: the framework's bitmap
// buttons are drawn by their owners.
bool IsPushButton(HWND window) { return IsButtonOfType(window, {BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_OWNERDRAW}); }
bool IsRadioButton(HWND window) { return IsButtonOfType(window, {BS_RADIOBUTTON, BS_AUTORADIOBUTTON}); }

bool IsWantEnterEdit(HWND window) {
    return IsEdit(window) && (Style(window) & ES_MULTILINE) && (Style(window) & ES_WANTRETURN);
}

bool IsGridWithRows(CONTROL* control) {
    const auto* grid = dynamic_cast<const GridControl*>(control);
    return grid && grid->LASTRECNO() > 0;
}

bool IsListViewWithItems(HWND window) {
    return IsClass(window, "SysListView32") && ::SendMessageA(window, LVM_GETITEMCOUNT, 0, 0) > 0;
}

// A combo box, or the edit field of the framework's combo box, whose list
// is dropped down.
bool IsDroppedCombo(HWND window) {
    const bool combo = IsClass(window, "ComboBox") ||
                       static_cast<uintptr_t>(::GetWindowLongPtrA(window, GWLP_USERDATA)) == msg::kComboEditFieldMarker;
    if (!combo) return false;
    return ::SendMessageA(window, CB_GETDROPPEDSTATE, 0, 0) != 0 ||
           ::SendMessageA(::GetParent(window), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

bool ControlNeedsEnter(HWND window, CONTROL* control) {
    return IsPushButton(window) || IsWantEnterEdit(window) || IsGridWithRows(control);
}

bool ControlNeedsCursorKeys(HWND window, CONTROL* control) {
    return IsRadioButton(window) || IsClass(window, "ListBox") || IsWantEnterEdit(window) ||
           IsClass(window, "SysTreeView32") || IsGridWithRows(control) || IsListViewWithItems(window) ||
           IsDroppedCombo(window);
}

bool ShouldConvert(const MSG& msg, DIALOGWINDOW& dialog) {
    CONTROL* control = GetControlByHandle(msg.hwnd);
    if (msg.wParam == VK_RETURN)
        return (!control || control->TRAPENTERKEY()) && dialog.TRAPENTERKEY() && !ControlNeedsEnter(msg.hwnd, control);
    if (msg.wParam == VK_UP || msg.wParam == VK_DOWN)
        return (!control || control->TRAPCURSORKEY()) && dialog.TRAPCURSORKEY() &&
               !ControlNeedsCursorKeys(msg.hwnd, control);
    return false;
}

// Holds Shift down in the thread's keyboard state for one dialog call, so
// that the dialog reads the converted Up as Shift+Tab.
class SimulatedShift {
public:
    SimulatedShift() {
        ::GetKeyboardState(state_);
        previous_ = state_[VK_SHIFT];
        state_[VK_SHIFT] |= 0x80;
        ::SetKeyboardState(state_);
    }
    ~SimulatedShift() {
        ::GetKeyboardState(state_);
        state_[VK_SHIFT] = previous_;
        ::SetKeyboardState(state_);
    }
    SimulatedShift(const SimulatedShift&) = delete;
    SimulatedShift& operator=(const SimulatedShift&) = delete;

private:
    BYTE state_[256] = {};
    BYTE previous_ = 0;
};

// Enter on the push button with the focus clicks that button, as in any
// Windows dialog. The dialog manager clicks only the default push button,
// and the focus makes a button the default one only when the dialog
// manager itself moved it there: a button focused by its window (when the
// window opens, or when a box over it closes) would pass Enter to another
// button, or to none.
void ClickFocusedButton(HWND button) {
    ::SendMessageA(::GetParent(button), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(button), BN_CLICKED),
                   reinterpret_cast<LPARAM>(button));
}

}  // namespace

bool NavigateFormKey(MSG& msg) {
    if (msg.message != WM_KEYDOWN) return false;
    DIALOGWINDOW* dialog = DialogAround(msg.hwnd);
    if (!dialog) return false;
    if (msg.wParam == VK_RETURN && IsPushButton(msg.hwnd)) {
        ClickFocusedButton(msg.hwnd);
        return true;
    }
    std::optional<SimulatedShift> shift;
    if (ShouldConvert(msg, *dialog)) {
        if (msg.wParam == VK_UP) shift.emplace();
        msg.wParam = VK_TAB;
    }
    ::IsDialogMessageA(dialog->HANDLE(), &msg);
    return true;
}

}  // namespace brinsolate
