// What the framework adds to every platform list view: focus and selection,
// check boxes, the values of the chosen rows, columns by name, the context
// menu's entries. Calls on the list view itself go through its virtual
// members, so a framework list view answers them from its row store.
#include <cmath>

#include "core/boxes/message_boxes.h"
#include "listviews/list_view/owner_pointer.h"
#include "platform/gui/handle_registry.h"
#include "platform/gui/lists/list_view.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate {
namespace {

// A symbol picks the column by its name and any other value by its number through AsLong; callers
// treat an empty pointer as no such column.
std::shared_ptr<LISTVIEWCOLUMN> ColumnOf(const LISTVIEW& list, const Value& column) {
    return column.IsSymbol() ? list.GETCOLUMN(column.AsSymbol()) : list.GETCOLUMN(column.AsLong());
}

// The first popup of the list view's context menu as a menu object.
MENU* FirstPopup(const LISTVIEW& list) {
    // No context menu, or one without a popup at position 0, gives nullptr; otherwise the popup's
    // handle is looked up as a menu object.
    const auto& menu = list.CONTEXTMENU();
    const HMENU popup = menu ? menu->GETSUBMENU(0) : nullptr;
    return popup ? WCGetMenuByHandle_(popup) : nullptr;
}

}  // namespace

// --- Focus and selection --------------------------------------------------------

void LISTVIEW::SETFOCUSONITEM(const std::shared_ptr<LISTVIEWITEM>& item) {
    // The list takes the focus even when no item is given. The flags are set on the item object
    // and reach the list only through SETITEMATTRIBUTES, after the row is scrolled into view.
    SETFOCUS();
    if (!item) return;
    item->FOCUSED(true);
    item->SELECTED(true);
    ENSUREVISIBLE(item->ITEMINDEX(), false);
    SETITEMATTRIBUTES(*item);
}

void LISTVIEW::SETFOCUSONFIRSTITEM() {
    // Rows are numbered from 1, so row 1 is the top row; an empty list changes nothing.
    if (ITEMCOUNT() > 0) SETFOCUSONITEM(GETITEMATTRIBUTES(1));
}

void LISTVIEW::SETFOCUSONSELECTEDITEM() {
    std::shared_ptr<LISTVIEWITEM> item;
    if (SELECTEDCOUNT() > 0) {
        item = GETSELECTEDITEM();
    } else {
        // With no selection, each relationship is tried in turn and the first row found wins; when
        // none finds a row, the top row gets the focus.
        for (const int relationship : {LVNI_BELOW, LVNI_ABOVE, LVNI_ALL}) {
            // Upwards from the top finds nothing: the search for a row above
            // starts below the last one.
            item =
                GETNEXTITEM(relationship, false, false, true, false, relationship == LVNI_ABOVE ? ITEMCOUNT() + 1 : 0);
            if (item) break;
        }
    }
    if (item) SETFOCUSONITEM(item);
    else SETFOCUSONFIRSTITEM();
}

// Selects the row that now stands where the removed one was, or the one above it when the removed
// row was the last. With 5 rows and row 5 removed, count is 4 and index 5, so row 4 is selected;
// with row 3 removed, count 4 ≥ 3 selects the new row 3.
void LISTVIEW::NEWSELECTION(const std::shared_ptr<LISTVIEWITEM>& removed) {
    if (!removed) {
        BOXERROR(nullptr, "Anda mesti memilih minimal 1 Item !");
        return;
    }
    const int index = removed->ITEMINDEX();
    const int count = ITEMCOUNT();
    // The only row was removed, so there is nothing to select.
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

void LISTVIEW::DESELECTALL() {
    OwnerPointer busy(OWNER());
    int start = 0;
    // Each search starts after the index of the row last found, so each selected row is visited
    // once, from top to bottom.
    while (const auto item = GETNEXTITEM(LVNI_BELOW, false, false, false, true, start)) {
        item->FOCUSED(false);
        item->SELECTED(false);
        SETITEMATTRIBUTES(*item);
        start = item->ITEMINDEX();
    }
}

// --- Check boxes -----------------------------------------------------------------

void LISTVIEW::CHECKALL() {
    // A disabled list keeps its check marks. State image 2 is checked and 1 unchecked, which is
    // the same reading ISCHECKED uses.
    if (!::IsWindowEnabled(HANDLE())) return;
    for (int row = 1; row <= ITEMCOUNT(); ++row)
        if (const auto item = GETITEMATTRIBUTES(row)) {
            item->STATEIMAGEINDEX(2);
            SETITEMATTRIBUTES(*item);
        }
}

void LISTVIEW::UNCHECKALL() {
    if (!::IsWindowEnabled(HANDLE())) return;
    for (int row = 1; row <= ITEMCOUNT(); ++row)
        if (const auto item = GETITEMATTRIBUTES(row)) {
            item->STATEIMAGEINDEX(1);
            SETITEMATTRIBUTES(*item);
        }
}

bool LISTVIEW::ISCHECKED(int item) const {
    // `item` counts from 1 but the message takes a 0-based index. The state image index sits in
    // bits 12–15 of the item state, so a state of 0x2000 shifts to 2 and counts as checked.
    const UINT state = UINT(::SendMessageA(HANDLE(), LVM_GETITEMSTATE, WPARAM(item - 1), LVIS_STATEIMAGEMASK));
    return (state >> 12) == 2;
}

// `column` LISTVIEWITEMINDEX returns row numbers instead of values. takeAll takes every row, and
// takeChecked takes checked rows only when the list shows check boxes.
Array LISTVIEW::RETURNALLSELECTED(Symbol column, bool takeChecked, bool takeSelected, bool takeAll, Symbol filter) {
    OwnerPointer busy(OWNER());
    std::vector<std::shared_ptr<LISTVIEWITEM>> chosen;
    if (takeAll || (takeChecked && CHECKBOXES())) {
        for (int row = 1; row <= ITEMCOUNT(); ++row)
            if (auto item = GETITEMATTRIBUTES(row); item && (takeAll || item->STATEIMAGEINDEX() == 2))
                chosen.push_back(std::move(item));
    }
    // Selected rows are used only when the first pass chose none.
    if (takeSelected && chosen.empty()) {
        int start = 0;
        while (auto item = GETNEXTITEM(LVNI_BELOW, false, false, false, true, start)) {
            start = item->ITEMINDEX();
            chosen.push_back(std::move(item));
        }
    }
    Array values;
    for (const auto& item : chosen) {
        // With a filter and an owner, each row is sent to the owner and kept only on a logical
        // TRUE. Without an owner the filter is ignored.
        if (!filter.IsNull() && OWNER() && !OWNER()->Send(filter, {Value(ObjectRef(item))}).AsLogic()) continue;
        values.Add(column == "LISTVIEWITEMINDEX"_sym ? Value(item->ITEMINDEX()) : item->GETVALUE(column));
    }
    return values;
}

// --- Columns -------------------------------------------------------------------------

void LISTVIEW::SETCOLUMNWIDTH(const Value& column, int width) {
    // An unknown column is ignored.
    if (const auto found = ColumnOf(*this, column)) found->WIDTH(width);
}

void LISTVIEW::SETCOLUMNCAPTION(const Value& column, const std::string& caption) {
    if (const auto found = ColumnOf(*this, column)) found->CAPTION(caption);
}

bool LISTVIEW::DELETECOLUMNEX(const Value& column) {
    const auto found = ColumnOf(*this, column);
    // Returns false when the column is not found; otherwise returns what DELETECOLUMN answers.
    return found && DELETECOLUMN(found);
}

bool LISTVIEW::DELRECNOCOLUMN() { return DELETECOLUMNEX(Value("RECNO"_sym)); }

void LISTVIEW::DELENTRYCOLUMN() {
    // Columns the list lacks are skipped.
    for (const char* name : {"ENTRYDATE", "ENTRYTIME", "ENTRYBY"}) DELETECOLUMNEX(Value(Symbol(name)));
}

void LISTVIEW::DELEDITCOLUMN() {
    for (const char* name : {"LTEDITDATE", "LTEDITTIME", "LTEDITBY"}) DELETECOLUMNEX(Value(Symbol(name)));
}

void LISTVIEW::DELDELETECOLUMN() {
    for (const char* name : {"DELETEDATE", "DELETETIME", "DELETEBY"}) DELETECOLUMNEX(Value(Symbol(name)));
}

void LISTVIEW::DELETEALLCOLUMN() {
    const auto columns = columns_;  // DELETECOLUMN changes the list
    for (auto column = columns.rbegin(); column != columns.rend(); ++column) DELETECOLUMN(*column);
}

void LISTVIEW::COPYALLCOLUMNS(const LISTVIEW& other) {
    // Columns count from 1 and are appended after this list's own. Each one is a new object, so
    // the two lists do not share columns.
    for (int n = 1; n <= other.COLUMNCOUNT(); ++n) {
        const auto source = other.GETCOLUMN(n);
        ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(source->WIDTH(), source->CAPTION(), source->NAMESYM(),
                                                   source->ALIGNMENT()));
    }
}

int LISTVIEW::MAXLVCOLUMNWIDTH() const {
    // Gives how many characters fit across the list, rounded up: 305 pixels with 7-pixel letters
    // gives 43.57, so 44. A character width of 0 gives 0 instead of dividing.
    const int letter = CharacterWidth();
    return letter > 0 ? int(std::ceil(double(SIZE().WIDTH) / letter)) : 0;
}

// --- Context menu ---------------------------------------------------------------------

void LISTVIEW::MENUCONTEXTADD(bool withSeparator, int itemId, const HYPERLABEL& caption) {
    // An empty menu is created first, so there is a popup to append to; -1 appends a separator.
    if (!CONTEXTMENU()) CONTEXTMENU(std::make_shared<LVMENUEMPTY>());
    MENU* popup = FirstPopup(*this);
    if (!popup) return;
    if (withSeparator) popup->APPENDITEM(-1);
    popup->APPENDITEM(itemId, caption);
    popup->RESTRUCTURE(popup->HANDLE());
}

void LISTVIEW::MENUCONTEXTENABLE(int itemId) {
    if (CONTEXTMENU()) CONTEXTMENU()->ENABLEITEM(itemId);
}

void LISTVIEW::MENUCONTEXTDISABLE(int itemId) {
    if (CONTEXTMENU()) CONTEXTMENU()->DISABLEITEM(itemId);
}

void LISTVIEW::MENUCONTEXTDELETE(int itemId) {
    // A found popup also means CONTEXTMENU() is set before CLEARITEM is called on it.
    MENU* popup = FirstPopup(*this);
    if (!popup) return;
    CONTEXTMENU()->CLEARITEM(itemId);
    popup->RESTRUCTURE(popup->HANDLE());
}

// --- Comparison ----------------------------------------------------------------------

int LISTVIEW::LISTVIEWSORT(const LISTVIEWITEM& first, const LISTVIEWITEM& second) const {
    // Compares the two rows' texts in the owner's sort column. A missing or false LASCEN counts as
    // descending. With a = "B" and b = "A", ascending gives 1 and descending gives -1. The
    // comparison is by text, so "10" sorts before "9".
    WINDOW* owner = OWNER();
    // An owner that does not export the sort column leaves the rows as equal;
    // reading a name it lacks would be a runtime error.
    if (!owner || !owner->IsAccess("CSORTCOLUMN"_sym)) return 0;
    const Symbol column = owner->Access("CSORTCOLUMN"_sym).AsSymbol();
    const bool ascending = owner->IsAccess("LASCEN"_sym) && owner->Access("LASCEN"_sym).AsLogic();
    const std::string a = first.GETTEXT(column);
    const std::string b = second.GETTEXT(column);
    if (a == b) return 0;
    return (a > b) == ascending ? 1 : -1;
}

}  // namespace brinsolate
