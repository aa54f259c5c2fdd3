// Menu functions for menus known only by handle (system menus, popups).
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate {

// AppendMenuA with the text; TRUE when the item was appended.
bool VOAPPENDMENU(HMENU hMenu, UINT nFlags, UINT_PTR nIDNewItem, const std::string& cText);
// Greys the item by command id (lDisable TRUE) or enables it; the search
// reaches into popups. Answers the previous state, -1 when no item has the id.
int VOENABLEMENUITEM(HMENU hMenu, UINT nIDEnableItem, bool lDisable);

}  // namespace brinsolate
