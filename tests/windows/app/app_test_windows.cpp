#include "app_test_windows.h"

#include "platform/gui/app.h"

namespace brinsolate::test {

bool BBROWSER::Create(WINDOW& owner, HWND parent) {
    if (!CreateFramed(&owner, WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT, parent, ID_GRID)) return false;
    ::SetWindowPos(HANDLE(), nullptr, 250, 220, 120, 40, SWP_NOZORDER);
    cell = OwnControl(std::make_unique<CONTROL>(this, ID_GRID_CELL, POINT{0, 0}, DIMENSION{100, 20}, "Edit",
                                                WS_VISIBLE | WS_TABSTOP | WS_BORDER));
    return cell->HANDLE() != nullptr;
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
        item.iItem = 99;
        item.pszText = const_cast<char*>(text);
        ::SendMessageA(filledList->HANDLE(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    ::SendDlgItemMessageA(HANDLE(), ID_LIST, LB_SETCURSEL, 0, 0);
    if (!grid.Create(*this, HANDLE())) return false;
    POSTINIT();
    return true;
}

Value NAVIGATIONDIALOG::CHECKKEYEVENT(int nMessage, int64_t nWParam, int64_t) {
    if (nMessage == WM_KEYDOWN) keysSeen.push_back(int(nWParam));
    return Value(false);
}

void RunQueuedMessages(DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < milliseconds) {
        ApplicationExec(1);
        ::Sleep(5);
    }
}

}  // namespace brinsolate::test
