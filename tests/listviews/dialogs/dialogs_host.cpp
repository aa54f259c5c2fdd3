/*
 * Works the list-view dialogs from the user's side. LVDIALOGSHOST opens a window with one list
 * view, whose columns, rows and selection a test sets up. RunFromMenu puts the menu steps from
 * ChooseAdditional ahead of a test's own dialog steps in one ModalScript, right-clicks a row and
 * pumps messages until the script has run. The free helpers read or work the open dialog's
 * controls.
 */
#include "dialogs_host.h"

#include "platform/gui/app.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/gui/testing/pointer_input.h"

namespace brinsolate::test {

// Columns must exist before POSTINIT, so prepare runs between creating the list view and POSTINIT.
// The result is false only when INIT fails.
bool LVDIALOGSHOST::Open(const std::function<void(_LISTVIEW&)>& prepare) {
    PREINIT();
    if (!INIT(nullptr, "ListDialogsHost", false)) return false;
    rows = OwnControl(std::make_unique<_LISTVIEW>(this, kHostListId));
    rows->HyperLabel(HYPERLABEL("ROWS"_sym));
    if (prepare) prepare(*rows);
    POSTINIT();
    SHOW();
    return true;
}

void LVDIALOGSHOST::AddRow(std::initializer_list<Value> values) {
    LISTVIEWITEM item;
    int column = 0;
    // Columns count from 1, so the first value goes to the name of GETCOLUMN(1).
    for (const Value& value : values) item.SETVALUE(value, rows->GETCOLUMN(++column)->NAMESYM());
    rows->ADDITEM(item);
}

void LVDIALOGSHOST::Select(std::initializer_list<int> selected) {
    // Index -1 clears every item's selection first. Rows count from 1, so row 3 is item 2.
    ListView_SetItemState(rows->HANDLE(), -1, 0, LVIS_SELECTED);
    for (int row : selected) ListView_SetItemState(rows->HANDLE(), row - 1, LVIS_SELECTED, LVIS_SELECTED);
}

int AdditionalPosition(int command) {
    // Zeros mark separators, so 8004 is found at index 4. A command not in the table gives -1, and
    // 0 would match the first separator at 2.
    constexpr int kOrder[] = {8001, 8002, 0, 8003, 8004, 8005, 8007, 0, 8006, 8008, 8009, 8010, 8012, 0, 8014};
    for (int i = 0; i < int(std::size(kOrder)); ++i)
        if (kOrder[i] == command) return i;
    return -1;
}

Steps ChooseAdditional(const _LISTVIEW& list, int position) {
    const HMENU popup = ::GetSubMenu(list.CONTEXTMENU()->HANDLE(), 0);
    const HMENU additional = ::GetSubMenu(popup, ::GetMenuItemCount(popup) - 1);
    return {
        [] { return testing::PopupMenuShown(); },    testing::MenuDownTo(popup, ::GetMenuItemCount(popup) - 1),
        [] { return testing::PressKey(VK_RIGHT); },  testing::MenuDownTo(additional, position),
        [] { return testing::PressKey(VK_RETURN); },
    };
}

void RightClickRow(const _LISTVIEW& list, int row) {
    // LVM_GETITEMRECT reads the wanted part of the item from left before filling in the rectangle.
    RECT rect{LVIR_LABEL, 0, 0, 0};
    ::SendMessageA(list.HANDLE(), LVM_GETITEMRECT, WPARAM(row - 1), LPARAM(&rect));
    ::POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(list.HANDLE(), &middle);
    testing::MovePointerToScreen(middle.x, middle.y);
    // The pause lets the list see the pointer before the right button goes down and up.
    testing::PumpFor(50);
    testing::RightButton(true);
    testing::RightButton(false);
}

HWND OpenWindow(const char* caption) {
    const HWND window = ::FindWindowA(nullptr, caption);
    return window && ::IsWindowVisible(window) ? window : nullptr;
}

testing::ModalScript::Step WaitForWindow(const char* caption, HWND& window) {
    return testing::WaitUntil([caption, &window] { return (window = OpenWindow(caption)) != nullptr; }, caption);
}

// CB_SETCURSEL sends no notification, so CBN_SELCHANGE is sent by hand. The result is always true,
// so the call can serve as a step's result.
bool ChooseInCombo(HWND dialog, int comboId, int index) {
    const HWND combo = ::GetDlgItem(dialog, comboId);
    ::SendMessageA(combo, CB_SETCURSEL, WPARAM(index), 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), LPARAM(combo));
    return true;
}

bool ControlVisible(HWND dialog, int controlId) {
    // Reads the control's own WS_VISIBLE bit, so a control counts as visible even while its dialog
    // is hidden.
    return (::GetWindowLongPtrA(::GetDlgItem(dialog, controlId), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool ControlEnabled(HWND dialog, int controlId) { return ::IsWindowEnabled(::GetDlgItem(dialog, controlId)) != 0; }

bool PostClick(HWND dialog, int controlId) {
    const HWND button = ::GetDlgItem(dialog, controlId);
    // Nothing is posted, and the result is false, when the button is missing or disabled.
    return button && ::IsWindowEnabled(button) &&
           PostToQueue(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED), LPARAM(button)) != FALSE;
}

bool TypeInto(HWND dialog, int editId, const std::string& text) {
    const HWND edit = ::GetDlgItem(dialog, editId);
    ::SetFocus(edit);
    ::SendMessageA(edit, WM_SETTEXT, 0, LPARAM(text.c_str()));
    return true;
}

std::string ClipboardText() {
    std::string text;
    // The result is empty when the clipboard cannot be opened or holds no CF_TEXT.
    if (!::OpenClipboard(nullptr)) return text;
    if (const HANDLE data = ::GetClipboardData(CF_TEXT))
        if (const auto* chars = static_cast<const char*>(::GlobalLock(data))) {
            text = chars;
            ::GlobalUnlock(data);
        }
    ::CloseClipboard();
    return text;
}

bool ListViewDialogsTest::RunFromMenu(int command, int row, Steps steps) {
    Steps all = ChooseAdditional(*host.rows, AdditionalPosition(command));
    all.insert(all.end(), steps.begin(), steps.end());
    testing::ModalScript script(std::move(all));
    ::SetForegroundWindow(host.HANDLE());
    testing::PumpFor(50);
    RightClickRow(*host.rows, row);
    // Gives up after 15000 ms, and then the result is false.
    testing::PumpUntil([&] { return script.Finished(); }, 15000);
    testing::PumpFor(50);
    return script.Finished();
}

std::vector<std::string> ListViewDialogsTest::BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : seam.messageBoxes) texts.push_back(box.text);
    return texts;
}

DEFINE_CLASS(LVDIALOGSHOST)

}  // namespace brinsolate::test
