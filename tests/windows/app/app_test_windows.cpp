/*
 * Implements the test windows. BBROWSER holds a child edit as its cell. NAVIGATIONDIALOG::Create
 * loads the template between PREINIT and POSTINIT, takes over its controls, fills the list box,
 * combo box and filled list view with the same two strings, and adds the grid last. CHECKKEYEVENT
 * records each key-down. RunQueuedMessages pumps the loop so that sent keys get handled.
 */
#include "app_test_windows.h"

#include "platform/gui/app.h"

namespace brinsolate::test {

// WS_EX_CONTROLPARENT lets dialog navigation step into the cell edit.
BBROWSER::BBROWSER(WINDOW* owner)
    : CONTROL(owner, ID_GRID, POINT{0, 0}, DIMENSION{120, 40}, "Static", WS_VISIBLE, WS_EX_CONTROLPARENT) {
    ::SetWindowPos(HANDLE(), nullptr, 250, 220, 120, 40, SWP_NOZORDER);
    // If the edit cannot be made, cell stays null and Create fails.
    cell = ::CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 0, 100, 20, HANDLE(),
                             reinterpret_cast<HMENU>(ID_GRID_CELL), nullptr, nullptr);
}

bool NAVIGATIONDIALOG::Create() {
    PREINIT();
    if (!INIT(nullptr, "NavigationDialog", false)) return false;
    OwnControl(std::make_unique<CONTROL>(this, ID_APPLY))->NAMESYM("BUTTONAPPLY"_sym);
    list = OwnControl(std::make_unique<_LISTBOX>(this, ID_LIST));
    list->NAMESYM("CUSTOMERS"_sym);
    filledList = OwnControl(std::make_unique<_LISTVIEW>(this, ID_FILLED_LISTVIEW));
    for (const char* text : {"one", "two"}) {
        ::SendDlgItemMessageA(HANDLE(), ID_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        ::SendDlgItemMessageA(HANDLE(), ID_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        // An index past the end appends, so the items keep the order "one", "two".
        item.iItem = 99;
        item.pszText = const_cast<char*>(text);
        ::SendMessageA(filledList->HANDLE(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    ::SendDlgItemMessageA(HANDLE(), ID_LIST, LB_SETCURSEL, 0, 0);
    grid = OwnControl(std::make_unique<BBROWSER>(this));
    if (!grid->cell) return false;
    POSTINIT();
    return true;
}

bool NAVIGATIONDIALOG::CHECKKEYEVENT(int nMessage, int64_t nWParam, int64_t) {
    if (nMessage == WM_KEYDOWN) keysSeen.push_back(int(nWParam));
    return false;
}

// The unsigned tick difference stays correct across wraparound; with the 5 ms sleep, the default
// 150 ms gives up to about 30 queue-only passes.
void RunQueuedMessages(DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < milliseconds) {
        ApplicationExec(1);
        ::Sleep(5);
    }
}

// These registrations make the two methods reachable by name, so Enter on the control named
// CUSTOMERS can reach CUSTOMERS_SELECT.
DEFINE_CLASS(_LISTBOX)
DEFINE_CLASS(_LISTVIEW)
DEFINE_CLASS(BBROWSER)
DEFINE_CLASS(NAVIGATIONDIALOG)
DECLARE_METHODS(NAVIGATIONDIALOG, BUTTONAPPLY, CUSTOMERS_SELECT)

}  // namespace brinsolate::test
