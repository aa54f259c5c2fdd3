// __MENU: the framework's menu base. Its item registry also knows the items
// that open a popup, so a popup can be found and deleted by the id it was
// registered with; a plain registration also writes the caption into the menu.
#pragma once

#include "platform/gui/form_surface.h"  // BRI_DECLARE_CLASS_NAMED
#include "platform/gui/menu.h"

namespace brinsolate {

class MENU_ : public MENU {
    BRI_DECLARE_CLASS_NAMED(MENU_, "__MENU", MENU)
    using MENU::MENU;

    // A plain item: the item shows the label's caption, and the label
    // replaces the one registered for the id (or a new entry is made).
    void REGISTERITEM(int nItemID, const class HYPERLABEL& oHyperLabel) override;
    // The popup at nPosition of hParentMenu: this menu is found from the
    // popup's handle, the item shows the label's caption, and an entry
    // {id, label, popup} is appended.
    void REGISTERITEM(int nItemID, const class HYPERLABEL& oHyperLabel, HMENU hParentMenu, int nPosition);
    // The popup registered for the id; null for none or a plain item.
    HMENU GETSUBMENUHANDLE(int nItemID) const;
    // Deletes (and destroys) the items of this menu that open the popup
    // registered for the id, and redraws hWnd's menu bar. The entry stays,
    // without its popup.
    void DELETESUBMENU(int nItemID, HWND hWnd);
    // The window that owns the menu (owner-drawn menus measure on it).
    HWND OWNERWINDOW(HWND hWnd) { return ownerWindow_ = hWnd; }

protected:
    HWND OwnerWindow() const { return ownerWindow_; }

private:
    HWND ownerWindow_ = nullptr;
};

}  // namespace brinsolate
