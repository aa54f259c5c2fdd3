/*
 * Thin wrappers over AppendMenuA and EnableMenuItem for menus reached only by handle.
 */
#include "windows/menus/menu_functions.h"

namespace brinsolate {

bool VOAPPENDMENU(HMENU hMenu, UINT nFlags, UINT_PTR nIDNewItem, const std::string& cText) {
    return ::AppendMenuA(hMenu, nFlags, nIDNewItem, cText.c_str());
}

int VOENABLEMENUITEM(HMENU hMenu, UINT nIDEnableItem, bool lDisable) {
    // EnableMenuItem answers the item's previous enable state bits, or 0xFFFFFFFF, which becomes
    // -1 here, when no item has the id.
    return int(
        ::EnableMenuItem(hMenu, nIDEnableItem, MF_BYCOMMAND | (lDisable ? MF_DISABLED | MF_GRAYED : MF_ENABLED)));
}

}  // namespace brinsolate
