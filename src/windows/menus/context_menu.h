// _CONTEXTMENU: the base of the framework's context menus. Its name symbol
// tells windows what kind of context menu a control has.
#pragma once

#include "platform/runtime/named_object.h"
#include "windows/menus/framework_menu.h"

namespace brinsolate {

class _CONTEXTMENU : public MENU_, public NamedObject {
    DECLARE_CLASS(_CONTEXTMENU, MENU_)
    using MENU_::MENU_;

    // The symbol of the object's own class until one is assigned.
    Symbol NAMESYM() const override { return name_.IsNull() ? Class().NameSymbol() : name_; }
    Symbol NAMESYM(Symbol name) { return name_ = name; }

private:
    Symbol name_;
};

// The kind a context menu tells windows (LVMENU1 for the ready-made list
// menus, PILIHMENU1 ...); the null symbol for a menu of another class.
Symbol ContextMenuKind(const MENU& menu);

}  // namespace brinsolate
