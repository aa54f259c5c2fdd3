/*
 * Reads a menu's kind through a dynamic cast, so non-context menus answer the null symbol.
 */
#include "windows/menus/context_menu.h"

namespace brinsolate {

Symbol ContextMenuKind(const MENU& menu) {
    const auto* contextMenu = dynamic_cast<const _CONTEXTMENU*>(&menu);
    return contextMenu ? contextMenu->NAMESYM() : Symbol();
}

DEFINE_CLASS(_CONTEXTMENU)
DECLARE_ACCESSES(_CONTEXTMENU, NAMESYM)

}  // namespace brinsolate
