// The grid's context menu: menu 1 and, after a separator, the items of
// menus 2 to 5 in one popup; the chosen command goes to the owner's
// MENUCOMMAND with the grid as the menu's window.
#include "platform/grid/browser.h"
#include "platform/gui/window.h"

namespace brinsolate {
namespace {

HMENU ItemsOf(const std::shared_ptr<MENU>& menu) {
    if (!menu) return nullptr;
    HMENU popup = menu->GETSUBMENU(0);
    return popup ? popup : menu->HANDLE();
}

// Appends copies of the items of `from` (its first popup's); answers how many.
int CopyItems(HMENU from, HMENU to) {
    const int count = from ? ::GetMenuItemCount(from) : 0;
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = sizeof text - 1;
        if (!::GetMenuItemInfoA(from, UINT(i), TRUE, &item)) continue;
        item.dwTypeData = text;
        ::InsertMenuItemA(to, UINT(::GetMenuItemCount(to)), TRUE, &item);
    }
    return count;
}

}  // namespace

void BBROWSER::ShowContextMenu(LPARAM screenPoint) {
    WINDOW* owner = OWNER();
    if (!owner || CONTEXTMENUMODE == 0) return;
    if (CONTEXTMENUMODE == 1) {
        if (CONTEXTMENU()) owner->TrackContextMenu(CONTEXTMENU(), this, screenPoint);
        return;
    }
    auto popup = std::make_shared<MENU>();
    int items = CopyItems(ItemsOf(CONTEXTMENU()), popup->HANDLE());
    bool separated = false;
    for (const auto& more : moreMenus_) {
        HMENU from = ItemsOf(more);
        if (!from || ::GetMenuItemCount(from) <= 0) continue;
        if (items > 0 && !separated) ::AppendMenuA(popup->HANDLE(), MF_SEPARATOR, 0, nullptr);
        separated = true;
        items += CopyItems(from, popup->HANDLE());
    }
    if (items == 0) return;
    auto menu = std::make_shared<MENU>();
    menu->APPENDITEM(popup, "Grid");
    owner->TrackContextMenu(menu, this, screenPoint);
}

}  // namespace brinsolate
