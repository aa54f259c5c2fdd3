// The framework list view's choices: the row that takes a removed row's
// place, deselecting, the values of the chosen rows and new entries of the
// context menu.
#include "core/boxes/message_boxes.h"
#include "listviews/list_view/list_view.h"
#include "listviews/list_view/owner_pointer.h"
#include "platform/gui/menu.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate {

// Selects the row now at the removed row's 1-based index, or the one before it when the removed
// row was last. For example, index 5 with 4 rows left selects row 4, and index 3 with 4 rows left
// selects row 3. A null item gives an error box instead.
void _LISTVIEW::NEWSELECTION(const std::shared_ptr<LISTVIEWITEM>& removed) {
    if (!removed) {
        BOXERROR(nullptr, "Anda mesti memilih minimal 1 Item !");
        return;
    }
    const int index = removed->ITEMINDEX();
    const int count = ITEMCOUNT();
    // The only row was removed, so there is nothing left to select.
    if (count == 0 && index == 1) return;
    const int row = count >= index ? index : index - 1;
    const auto item = GETITEMATTRIBUTES(row);
    if (!item) {
        BOXERROR(nullptr, "ListView:GetItemAttributes(" + std::to_string(row) +
                              ") mengembalikan Object kosong ! - ListView:NewSelection(oListItem) [lapor] !");
        return;
    }
    item->SELECTED(true);
    SETITEMATTRIBUTES(*item);
}

// Walks the selected rows with GETNEXTITEM, each search starting from the row just handled, and
// writes each one back unfocused and unselected.
void _LISTVIEW::DESELECTALL() {
    OwnerPointer busy(OWNER());
    int start = 0;
    while (const auto item = GETNEXTITEM(LVNI_BELOW, false, false, false, true, start)) {
        item->FOCUSED(false);
        item->SELECTED(false);
        SETITEMATTRIBUTES(*item);
        start = item->ITEMINDEX();
    }
}

// Ticked rows are those whose state image index is 2. Selected rows are gathered only when nothing
// came from the ticks or from takeAll. So with check boxes and one ticked row, the selection is
// ignored.
Array _LISTVIEW::RETURNALLSELECTED(Symbol column, bool takeChecked, bool takeSelected, bool takeAll, Symbol filter) {
    OwnerPointer busy(OWNER());
    std::vector<std::shared_ptr<LISTVIEWITEM>> chosen;
    if (takeAll || (takeChecked && CHECKBOXES())) {
        for (int row = 1; row <= ITEMCOUNT(); ++row)
            if (auto item = GETITEMATTRIBUTES(row); item && (takeAll || item->STATEIMAGEINDEX() == 2))
                chosen.push_back(std::move(item));
    }
    if (takeSelected && chosen.empty()) {
        int start = 0;
        while (auto item = GETNEXTITEM(LVNI_BELOW, false, false, false, true, start)) {
            start = item->ITEMINDEX();
            chosen.push_back(std::move(item));
        }
    }
    Array values;
    for (const auto& item : chosen) {
        // Rows the owner's filter answers FALSE for are skipped; without an owner, the filter is
        // not applied.
        if (!filter.IsNull() && OWNER() && !OWNER()->Send(filter, {Value(ObjectRef(item))}).AsLogic()) continue;
        values.Add(column == "LISTVIEWITEMINDEX"_sym ? Value(item->ITEMINDEX()) : item->GETVALUE(column));
    }
    return values;
}

void _LISTVIEW::MENUCONTEXTADD(bool withSeparator, int itemId, const HYPERLABEL& caption) {
    if (!CONTEXTMENU()) CONTEXTMENU(std::make_shared<LVMENUEMPTY>());
    MENU* popup = FirstContextPopup();
    if (!popup) return;
    if (withSeparator) popup->APPENDITEM(-1);
    popup->APPENDITEM(itemId, caption);
    popup->RESTRUCTURE(popup->HANDLE());
}

}  // namespace brinsolate
