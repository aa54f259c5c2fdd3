/*
 * Prepares and sizes an owner-drawn menu. SETOWNERDRAW walks each top-level popup and flags its
 * non-separator items owner-drawn, recording popup captions by popup handle. ODMEASUREITEM sizes
 * each item from its caption in the system menu font and tracks the widest shortcut text of the
 * current pass. EndMeasuringPass, run by the first draw after measuring, gives every measured item
 * that width. CaptionFor turns a system item id into text for both measuring and drawing.
 */
#include "windows/menus/owner_drawn_menu.h"

#include <algorithm>

#include "graphics/pictures/picture_classes.h"
#include "platform/win32/handles.h"
#include "windows/menus/shortcut_text.h"

namespace brinsolate {
namespace {

// Prefix ampersands are drawn as underlines, not characters, so they are dropped before measuring.
std::string WithoutAmpersands(std::string text) {
    std::erase(text, '&');
    return text;
}

SIZE TextExtent(HDC dc, const std::string& text) {
    SIZE extent{};
    ::GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &extent);
    return extent;
}

}  // namespace

// The check picture exists from construction, so GETITEMBITMAP can hand it to any checked item.
_VOMENU::_VOMENU() : OCHECKED(std::make_shared<class CHECKED>()) {}

_VOMENU::_VOMENU(const RESOURCEID& resource) : MENU_(resource), OCHECKED(std::make_shared<class CHECKED>()) {}

std::shared_ptr<BITMAP> _VOMENU::GETITEMBITMAP(int nItemID) const {
    // GetMenuState answers UINT(-1) when no item has the id; that counts as unchecked, and the
    // lookup falls through to the item pictures.
    const UINT state = ::GetMenuState(HANDLE(), UINT(nItemID), MF_BYCOMMAND);
    if (state != UINT(-1) && (state & MF_CHECKED)) return OCHECKED;
    const auto pair = std::find_if(AITEMBITMAPS.begin(), AITEMBITMAPS.end(),
                                   [nItemID](const auto& entry) { return entry.second == nItemID; });
    return pair == AITEMBITMAPS.end() ? nullptr : pair->first;
}

// Releases the pictures early; the menu handle stays with the object.
void _VOMENU::DESTROY() {
    AITEMBITMAPS.clear();
    OCHECKED.reset();
}

std::string _VOMENU::GETITEMCAPTION(int nItemID) const {
    const class HYPERLABEL* label = HYPERLABEL(nItemID);
    return label ? label->CAPTION : std::string();
}

void _VOMENU::SETOWNERDRAW() {
    // Only items inside top-level popups are visited, so the bar items themselves stay
    // system-drawn; the count is re-read on every turn.
    for (int position = 0; position < ::GetMenuItemCount(HANDLE()); ++position) {
        HMENU popup = ::GetSubMenu(HANDLE(), position);
        for (int item = 0; popup && item < ::GetMenuItemCount(popup); ++item) SETOWNERDRAWITEM(popup, UINT(item), true);
    }
}

void _VOMENU::SETOWNERDRAWITEM(HMENU hMenu, UINT nItem, bool lByPosition) {
    // cch leaves one byte for the terminator, so at most 127 characters of a caption are read.
    char text[128] = {};
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof text - 1;
    if (!::GetMenuItemInfoA(hMenu, nItem, lByPosition, &info) || (info.fType & MFT_SEPARATOR)) return;
    MENUITEMINFOA ownerDrawn{};
    ownerDrawn.cbSize = sizeof ownerDrawn;
    ownerDrawn.fMask = MIIM_FTYPE;
    // The item's existing type bits are kept, and only MFT_OWNERDRAW is added.
    ownerDrawn.fType = info.fType | MFT_OWNERDRAW;
    ::SetMenuItemInfoA(hMenu, nItem, lByPosition, &ownerDrawn);
    HMENU popup = info.hSubMenu;
    // Empty popups are neither recorded nor descended into.
    if (!popup || ::GetMenuItemCount(popup) < 1) return;
    const bool known = std::any_of(subMenuCaptions_.begin(), subMenuCaptions_.end(),
                                   [popup](const auto& entry) { return entry.first == popup; });
    // A popup already recorded keeps its first caption, so running SETOWNERDRAW again adds no
    // duplicate entries.
    if (!known) subMenuCaptions_.emplace_back(popup, text);
    for (int item = 0; item < ::GetMenuItemCount(popup); ++item) SETOWNERDRAWITEM(popup, UINT(item), true);
}

int _VOMENU::WIDTHSHORTCUT(int nItemID) const {
    const auto it = std::find_if(shortcutWidths_.begin(), shortcutWidths_.end(),
                                 [nItemID](const auto& entry) { return entry.first == nItemID; });
    // Answers 0 for items never measured, or measured in a pass that no draw has closed yet.
    return it == shortcutWidths_.end() ? 0 : it->second;
}

const std::string* _VOMENU::CaptionFor(UINT itemId) const {
    if (const class HYPERLABEL* label = HYPERLABEL(int(itemId))) return &label->CAPTION;
    for (const auto& [popup, caption] : subMenuCaptions_)
        if (UINT(reinterpret_cast<UINT_PTR>(popup)) == itemId) return &caption;
    return nullptr;
}

// The larger of the system check width and imageSize_; with a check metric of 15 and imageSize_ 20
// the cell is 20.
int _VOMENU::CheckCellSize() const { return std::max(::GetSystemMetrics(SM_CXMENUCHECK), int(imageSize_)); }

void _VOMENU::ODMEASUREITEM(const EVENT& oEvent) {
    // Without an owner window the record keeps the sizes the system put there.
    if (!OwnerWindow()) return;
    auto& record = *reinterpret_cast<MEASUREITEMSTRUCT*>(oEvent.LPARAM());
    // Set before the caption lookup, so the next ODDRAWITEM closes the pass even when this item is
    // unknown.
    measuring_ = true;
    const std::string* found = CaptionFor(record.itemID);
    if (!found) return;
    measuredItems_.push_back(int(record.itemID));
    const WindowDc dc(OwnerWindow());
    const std::string caption = WithoutAmpersands(SHORTCUTCONV(*found));
    if (const size_t tab = caption.find('\t'); tab != std::string::npos) {
        const int width = TextExtent(dc.get(), caption.substr(tab + 1)).cx;
        shortcutWidth_ = uint16_t(std::max(int(shortcutWidth_), width));
    }
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    // If the metrics cannot be read, the item keeps the system's size, but its shortcut width
    // already counts toward the pass.
    if (!::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return;
    const FontHandle menuFont(::CreateFontIndirectA(&metrics.lfMenuFont));
    const SelectedObject selected(dc.get(), menuFont.get());
    const int cx = TextExtent(dc.get(), caption).cx;
    // Rows are two pixels taller than the picture cell: 22 for the default 20.
    record.itemHeight = imageSize_ + 2;
    // The width measures the whole caption, shortcut included; with check metric 15, imageSize_ 20
    // and a caption 100 wide: 20 - 15 + 100 + 20 = 125.
    record.itemWidth = UINT(imageSize_ - ::GetSystemMetrics(SM_CXMENUCHECK) + cx + CheckCellSize());
}

void _VOMENU::EndMeasuringPass() {
    // Items of one pass share its widest shortcut, so widths 40 and 55 both become 55; entries are
    // appended, and only an id's first entry counts, so a later pass leaves earlier items
    // unchanged.
    for (const int id : measuredItems_) shortcutWidths_.emplace_back(id, shortcutWidth_);
    measuring_ = false;
    measuredItems_.clear();
    shortcutWidth_ = 0;
}

DEFINE_CLASS(_VOMENU)

}  // namespace brinsolate
