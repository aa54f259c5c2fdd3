// The ready-made context menus: one popup with the framework's standard
// commands (new, edit and delete a record; add and remove a choice), built
// in the user-interface language when the menu is made. The list-view menus
// all answer the name symbol LVMENU1, so windows treat them as one kind.
#pragma once

#include "windows/menus/context_menu.h"

namespace brinsolate {

#define BRI_READY_CONTEXT_MENU(NAME)      \
    class NAME : public _CONTEXTMENU {    \
        DECLARE_CLASS(NAME, _CONTEXTMENU) \
        NAME();                           \
    };

BRI_READY_CONTEXT_MENU(LVMENU1)              // new, edit, separator, delete
BRI_READY_CONTEXT_MENU(LVMENUEMPTY)          // empty: controls append their own items
BRI_READY_CONTEXT_MENU(LVMENUHAPUS)          // delete
BRI_READY_CONTEXT_MENU(LVMENUKOREKSI)        // edit
BRI_READY_CONTEXT_MENU(LVMENUKOREKSIHAPUS)   // edit, separator, delete
BRI_READY_CONTEXT_MENU(LVMENUTAMBAH)         // new
BRI_READY_CONTEXT_MENU(LVMENUTAMBAHHAPUS)    // new (without key text), separator, delete
BRI_READY_CONTEXT_MENU(LVMENUTAMBAHKOREKSI)  // new, separator, edit
BRI_READY_CONTEXT_MENU(PILIHMENU1)           // add choice, remove choice
BRI_READY_CONTEXT_MENU(PILIHMENUHAPUS1)      // remove choice

#undef BRI_READY_CONTEXT_MENU

}  // namespace brinsolate
