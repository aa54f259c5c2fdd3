// MENU: a menu bar, context menu or popup, with the registry of its items:
// one entry {item id, hyperlabel, sub-menu handle} per registration, in
// registration order; look-ups by id take the first entry. Menu objects are
// found from their handles (and from the handles of sub-menus registered
// for them) with WCGetMenuByHandle_.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/hyperlabel.h"
#include "platform/gui/resource_id.h"
#include "platform/runtime/object.h"
#include "platform/win32/handles.h"

namespace brinsolate {

struct MenuRegistration {
    int itemId = 0;
    HYPERLABEL label;
    HMENU subMenu = nullptr;  // null for a plain item
};

class MENU : public VOBJECT {
    DECLARE_CLASS(MENU, VOBJECT)
    // An empty menu, to be filled with APPENDITEM.
    MENU();
    // A menu resource of the program; HANDLE is null when it is missing.
    explicit MENU(const RESOURCEID& resource);
    MENU(const MENU&) = delete;
    MENU& operator=(const MENU&) = delete;
    ~MENU() override;

    HMENU HANDLE() const { return menu_; }

    // Appends a string item, or a separator for id -1; answers TRUE when
    // Windows took it. A hyperlabel caption also registers the item.
    bool APPENDITEM(int itemId, const std::string& caption = {});
    bool APPENDITEM(int itemId, const HYPERLABEL& label);
    // Appends a popup; this menu keeps it and frees its handle with its own.
    bool APPENDITEM(std::shared_ptr<MENU> popup, const std::string& caption);
    void ENABLEITEM(int itemId) { ::EnableMenuItem(menu_, UINT(itemId), MF_BYCOMMAND | MF_ENABLED); }
    void DISABLEITEM(int itemId) { ::EnableMenuItem(menu_, UINT(itemId), MF_BYCOMMAND | MF_GRAYED); }
    void CHECKITEM(int itemId) { ::CheckMenuItem(menu_, UINT(itemId), MF_BYCOMMAND | MF_CHECKED); }
    void UNCHECKITEM(int itemId) { ::CheckMenuItem(menu_, UINT(itemId), MF_BYCOMMAND | MF_UNCHECKED); }
    void DELETEITEM(int itemId) { ::DeleteMenu(menu_, UINT(itemId), MF_BYCOMMAND); }
    // The sub-menu at a zero-based position; null when there is none.
    HMENU GETSUBMENU(int position) const { return ::GetSubMenu(menu_, position); }

    // --- Item registry ---------------------------------------------------------
    // Registers `label` for a plain item: replaces the label of the first
    // entry with that id, or appends a new entry.
    virtual void REGISTERITEM(int itemId, const HYPERLABEL& label);
    // Removes the first entry with that id; the menu item stays.
    void UNREGISTERITEM(int itemId);
    // The label of the first entry with that id; nullptr when none.
    const HYPERLABEL* HYPERLABEL(int itemId) const;
    // The registry itself, for menu classes that keep sub-menu entries.
    std::vector<MenuRegistration>& ItemRegistry() { return registry_; }
    const std::vector<MenuRegistration>& ItemRegistry() const { return registry_; }

    // --- What the framework asks of every menu (menu_tidying.cpp) -----------
    // Removes leading, doubled and trailing separators of hMenu; with a
    // window, redraws its menu bar.
    void RESTRUCTURE(HMENU hMenu, HWND hWnd = nullptr);
    struct ItemProbe {
        bool exists = false;
        bool separator = false;
    };
    // What hMenu holds at a zero-based position.
    ItemProbe CHECKSEPARATOR(HMENU hMenu, int nPosition);
    // The command id at a position of this menu; 0 when there is no item.
    uint32_t GETMENUITEMID(int nPosition) const;
    void ENDISABLEITEM(int nItemID, bool lEnable);
    // The item leaves the registry and the menu.
    void CLEARITEM(int nItemID);

private:
    HMENU menu_;
    MenuHandle owned_;  // empty once a parent menu holds it: the parent destroys its popups
    std::vector<std::shared_ptr<MENU>> popups_;
    std::vector<MenuRegistration> registry_;
};

}  // namespace brinsolate
