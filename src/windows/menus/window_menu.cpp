/*
 * Binds a toolbar to the owner-drawn menu. A toolbar without a picture strip gets the default
 * strip from the resources, then each button's tip is rewritten from the caption of the menu item
 * it stands for.
 */
#include "windows/menus/window_menu.h"

#include "platform/gui/bitmap.h"

namespace brinsolate {
namespace {

constexpr int kDefaultStripImages = 132;

}  // namespace

std::shared_ptr<TOOLBAR> _WINMENU::TOOLBAR(std::shared_ptr<class TOOLBAR> oToolBar) {
    toolBar_ = std::move(oToolBar);
    // A null toolbar is kept as the binding and answered at once, leaving the cached item bitmaps
    // and tips as they were.
    if (!toolBar_) return toolBar_;
    if (!toolBar_->BITMAP()) {
        // Only a strip that loaded is given: a toolbar without pictures
        // still shows its buttons.
        auto strip = std::make_shared<class BITMAP>(RESOURCEID("IDB_DEFTOOLBAR"), LR_LOADMAP3DCOLORS);
        if (strip->HANDLE()) {
            toolBar_->BITMAP(std::move(strip));
            toolBar_->IMAGECOUNT(kDefaultStripImages);
        }
    }
    AITEMBITMAPS.clear();
    TOOLBARASSIGNTIPTEXT();
    return toolBar_;
}

void _WINMENU::TOOLBARASSIGNTIPTEXT() {
    if (!toolBar_) return;
    for (TOOLBARTIP& tip : toolBar_->TIPSTEXT()) {
        const class HYPERLABEL* label = HYPERLABEL(tip.MENUITEMID);
        if (!label) continue;
        tip.TIPTEXT = label->CAPTION;
        // Drops every '&', so a caption "&Save" becomes the tip "Save".
        std::erase(tip.TIPTEXT, '&');
    }
}

DEFINE_CLASS(_WINMENU)

}  // namespace brinsolate
