// What the framework adds to every menu: tidying separators, probing and
// enabling items, taking items away.
#include "platform/gui/menu.h"

namespace brinsolate {

MENU::ItemProbe MENU::CHECKSEPARATOR(HMENU hMenu, int nPosition) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    if (!::GetMenuItemInfoA(hMenu, UINT(nPosition), TRUE, &info)) return {};
    return {true, (info.fType & MFT_SEPARATOR) != 0};
}

void MENU::RESTRUCTURE(HMENU hMenu, HWND hWnd) {
    bool inTail = true;           // nothing but separators met yet, counting from the end
    bool afterSeparator = false;  // the item after this position is a separator
    // From the end, so the positions still to be visited keep their items.
    // The whole menu is scanned, however long it is.
    for (int position = ::GetMenuItemCount(hMenu) - 1; position >= 0; --position) {
        const ItemProbe probe = CHECKSEPARATOR(hMenu, position);
        if (!probe.exists) continue;
        if (!probe.separator) {
            inTail = afterSeparator = false;
            continue;
        }
        if (position == 0 || afterSeparator || inTail) ::RemoveMenu(hMenu, UINT(position), MF_BYPOSITION);
        afterSeparator = true;
    }
    if (hWnd) ::DrawMenuBar(hWnd);
    // The separator that moved up into position 0 when the one before it went.
    if (CHECKSEPARATOR(hMenu, 0).separator) ::RemoveMenu(hMenu, 0, MF_BYPOSITION);
    if (hWnd) ::DrawMenuBar(hWnd);
}

uint32_t MENU::GETMENUITEMID(int nPosition) const {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID;
    return ::GetMenuItemInfoA(HANDLE(), UINT(nPosition), TRUE, &info) ? info.wID : 0;
}

void MENU::ENDISABLEITEM(int nItemID, bool lEnable) {
    if (lEnable) ENABLEITEM(nItemID);
    else DISABLEITEM(nItemID);
}

void MENU::CLEARITEM(int nItemID) {
    UNREGISTERITEM(nItemID);
    DELETEITEM(nItemID);
}

}  // namespace brinsolate
