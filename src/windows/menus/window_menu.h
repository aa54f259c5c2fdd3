// _WINMENU: the owner-drawn menu bound to a toolbar. The toolbar gets the
// default picture strip when it has none, and its buttons' tips take the
// captions of the menu items they stand for.
#pragma once

#include <memory>

#include "platform/gui/controls/toolbar.h"
#include "windows/menus/owner_drawn_menu.h"

namespace brinsolate {

class _WINMENU : public _VOMENU {
    DECLARE_CLASS(_WINMENU, _VOMENU)
    using _VOMENU::_VOMENU;

    // Binds the toolbar; answers it.
    std::shared_ptr<class TOOLBAR> TOOLBAR(std::shared_ptr<class TOOLBAR> oToolBar);
    const std::shared_ptr<class TOOLBAR>& TOOLBAR() const { return toolBar_; }
    // Each tip := the caption of its menu item without "&"; tips of items
    // without a registered label keep their text.
    void TOOLBARASSIGNTIPTEXT();

private:
    std::shared_ptr<class TOOLBAR> toolBar_;
};

}  // namespace brinsolate
