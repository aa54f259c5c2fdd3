/*
 * Extends the framework menu with captions written into the Win32 menu and a registry that also
 * records popup items with their popup handle. GETSUBMENUHANDLE is the id lookup that
 * DELETESUBMENU relies on. After a deletion the registry entry keeps its id and label, but its
 * popup is set to null.
 */
#include "windows/menus/framework_menu.h"

#include <algorithm>

#include "platform/gui/handle_registry.h"

namespace brinsolate {

void MENU_::REGISTERITEM(int nItemID, const class HYPERLABEL& oHyperLabel) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    // The caption is written only when an item with that command id exists; the base registration
    // happens either way.
    if (::GetMenuItemInfoA(HANDLE(), UINT(nItemID), FALSE, &info)) {
        std::string caption = oHyperLabel.CAPTION;
        info.fMask = MIIM_FTYPE | MIIM_STRING;
        // The caption is copied into a mutable local because dwTypeData is non-const;
        // SetMenuItemInfoA copies the text into the menu.
        info.dwTypeData = caption.data();
        ::SetMenuItemInfoA(HANDLE(), UINT(nItemID), FALSE, &info);
    }
    MENU::REGISTERITEM(nItemID, oHyperLabel);
}

void MENU_::REGISTERITEM(int nItemID, const class HYPERLABEL& oHyperLabel, HMENU hParentMenu, int nPosition) {
    HMENU popup = ::GetSubMenu(hParentMenu, nPosition);
    if (!popup) return;
    // The popup is bound to this menu first, so the popup's handle leads back to this object.
    WCRegisterMenu_(this, popup);
    ::ModifyMenuA(hParentMenu, UINT(nPosition), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                  oHyperLabel.CAPTION.c_str());
    // Appended with no duplicate check; the lookup answers the first entry with the id.
    ItemRegistry().push_back({nItemID, oHyperLabel, popup});
}

HMENU MENU_::GETSUBMENUHANDLE(int nItemID) const {
    const auto& registry = ItemRegistry();
    const auto it =
        std::find_if(registry.begin(), registry.end(), [nItemID](const auto& r) { return r.itemId == nItemID; });
    return it == registry.end() ? nullptr : it->subMenu;
}

void MENU_::DELETESUBMENU(int nItemID, HWND hWnd) {
    HMENU popup = GETSUBMENUHANDLE(nItemID);
    if (!popup) return;
    // From the end, so that deleting an item moves none still to be visited.
    for (int position = ::GetMenuItemCount(HANDLE()) - 1; position >= 0; --position) {
        if (GETSUBMENU(position) != popup) continue;
        ::DeleteMenu(HANDLE(), UINT(position), MF_BYPOSITION);  // destroys the popup too
        ::DrawMenuBar(hWnd);
    }
    // When no item of this menu opened the popup, it still exists, and its binding and registry
    // entries are kept.
    if (::IsMenu(popup)) return;
    // The destroyed handle may come back for a new menu: nothing keeps it.
    gui_detail::MenuMap().Unbind(popup);
    // Clearing the handle makes later lookups for the id answer null instead of a dead handle.
    for (MenuRegistration& entry : ItemRegistry())
        if (entry.subMenu == popup) entry.subMenu = nullptr;
}

DEFINE_CLASS(MENU_)

}  // namespace brinsolate
