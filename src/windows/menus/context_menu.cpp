#include "windows/menus/context_menu.h"

namespace brinsolate {

DEFINE_CLASS(_CONTEXTMENU)
DECLARE_ACCESSES(_CONTEXTMENU, NAMESYM)

}  // namespace brinsolate
