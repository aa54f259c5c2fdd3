// _VOMENU: a window menu that draws its own popup items: a picture column
// with the check mark of checked items, the text, and a right-hand column of
// shortcut texts ("Ctrl + S"), in 22-pixel rows with the system's highlight
// and grey colours.
//
// A window that uses one: fills and registers the menu, assigns its own
// handle to OWNERWINDOW, calls SETOWNERDRAW, and passes the menu items'
// WM_MEASUREITEM and WM_DRAWITEM (control id 0) to ODMEASUREITEM and
// ODDRAWITEM.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/should_destroy.h"
#include "platform/gui/bitmap.h"
#include "windows/menus/framework_menu.h"

namespace brinsolate {

class _VOMENU : public MENU_, public Destroyable {
    DECLARE_CLASS(_VOMENU, MENU_)
    _VOMENU();
    explicit _VOMENU(const RESOURCEID& resource);

    // The check mark for a checked item; otherwise the picture of the first
    // AITEMBITMAPS pair of the item; otherwise none.
    std::shared_ptr<class BITMAP> GETITEMBITMAP(int nItemID) const;
    // The caption of the item's registered label; "" when none is registered.
    std::string GETITEMCAPTION(int nItemID) const;
    // Makes every popup item below the top level owner-drawn (separators
    // keep the system's look).
    void SETOWNERDRAW();
    // One item and, for a popup item, everything below it.
    void SETOWNERDRAWITEM(HMENU hMenu, UINT nItem, bool lByPosition);
    // The shortcut column's width recorded for the item; 0 when never measured.
    int WIDTHSHORTCUT(int nItemID) const;
    // The owner window's requests; the event's LPARAM is the system's
    // DRAWITEMSTRUCT or MEASUREITEMSTRUCT.
    void ODDRAWITEM(const EVENT& oEvent);
    void ODMEASUREITEM(const EVENT& oEvent);
    // Lets go of the item pictures and the check mark now; the menu itself
    // goes with the object.
    void DESTROY() override;

protected:
    // Item pictures: pairs {picture, item id}; the first pair of an id counts.
    std::vector<std::pair<std::shared_ptr<class BITMAP>, int>> AITEMBITMAPS;

private:
    // The caption for an item id: a registered plain item, or a popup item
    // (the system names those by their popup's handle). nullptr for neither.
    const std::string* CaptionFor(UINT itemId) const;
    // Closes a measuring pass: its items share its widest shortcut.
    void EndMeasuringPass();
    int CheckCellSize() const;

    std::vector<std::pair<HMENU, std::string>> subMenuCaptions_;
    std::vector<int> measuredItems_;
    std::vector<std::pair<int, int>> shortcutWidths_;  // first entry of an id counts
    uint16_t imageSize_ = 20;                          // side of the picture cell; rows are 2 pixels higher
    uint16_t shortcutWidth_ = 0;                       // widest shortcut of the current measuring pass
    bool measuring_ = false;
    std::shared_ptr<class BITMAP> OCHECKED;  // a CHECKED
};

}  // namespace brinsolate
