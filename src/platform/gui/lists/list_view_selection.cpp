// What the framework asks of every list view: focus, check boxes, columns
// by name, the context menu's entries and the owner's order. Calls on the
// list view itself go through its virtual members, so a framework list view
// answers them from its row store.
#include <cmath>

#include "platform/gui/handle_registry.h"
#include "platform/gui/lists/list_view.h"
#include "platform/gui/menu.h"

namespace brinsolate {
namespace {

// A symbol looks the column up by name. Any other value is taken as a position through AsLong.
std::shared_ptr<LISTVIEWCOLUMN> ColumnOf(const LISTVIEW& list, const Value& column) {
    return column.IsSymbol() ? list.GETCOLUMN(column.AsSymbol()) : list.GETCOLUMN(column.AsLong());
}

}  // namespace

// --- Focus and selection --------------------------------------------------------

MENU* LISTVIEW::FirstContextPopup() const {
    const auto& menu = CONTEXTMENU();
    // Only the context menu's first submenu counts, mapped back from its handle to a MENU object.
    const HMENU popup = menu ? menu->GETSUBMENU(0) : nullptr;
    // Gives nullptr when there is no context menu, no submenu, or no MENU registered for the
    // handle.
    return popup ? WCGetMenuByHandle_(popup) : nullptr;
}

void LISTVIEW::SETFOCUSONITEM(const std::shared_ptr<LISTVIEWITEM>& item) {
    // The window takes focus even when there is no item.
    SETFOCUS();
    if (!item) return;
    // The flags are set on the item object and only reach the control through SETITEMATTRIBUTES
    // below.
    item->FOCUSED(true);
    item->SELECTED(true);
    ENSUREVISIBLE(item->ITEMINDEX(), false);
    SETITEMATTRIBUTES(*item);
}

void LISTVIEW::SETFOCUSONFIRSTITEM() {
    // Rows count from 1, so row 1 is the top row. An empty list does nothing.
    if (ITEMCOUNT() > 0) SETFOCUSONITEM(GETITEMATTRIBUTES(1));
}

void LISTVIEW::SETFOCUSONSELECTEDITEM() {
    std::shared_ptr<LISTVIEWITEM> item;
    if (SELECTEDCOUNT() > 0) {
        // An existing selection wins over any search.
        item = GETSELECTEDITEM();
    } else {
        // If nothing is selected, the search tries rows below, then rows above, then any row, and
        // stops at the first hit.
        for (const int relationship : {LVNI_BELOW, LVNI_ABOVE, LVNI_ALL}) {
            // Upwards from the top finds nothing: the search for a row above
            // starts below the last one.
            item =
                GETNEXTITEM(relationship, false, false, true, false, relationship == LVNI_ABOVE ? ITEMCOUNT() + 1 : 0);
            if (item) break;
        }
    }
    // If every search fails, focus falls back to the first row, which is also a no-op on an empty
    // list.
    if (item) SETFOCUSONITEM(item);
    else SETFOCUSONFIRSTITEM();
}

// --- Check boxes -----------------------------------------------------------------

void LISTVIEW::SetEveryStateImage(int stateImage) {
    // Each row is read, changed and written back one at a time.
    for (int row = 1; row <= ITEMCOUNT(); ++row)
        if (const auto item = GETITEMATTRIBUTES(row)) {
            item->STATEIMAGEINDEX(stateImage);
            SETITEMATTRIBUTES(*item);
        }
}

void LISTVIEW::CHECKALL() {
    // A disabled list leaves the check boxes as they are. State image 2 is ticked and 1 is
    // unticked.
    if (::IsWindowEnabled(HANDLE())) SetEveryStateImage(2);
}

void LISTVIEW::UNCHECKALL() {
    if (::IsWindowEnabled(HANDLE())) SetEveryStateImage(1);
}

bool LISTVIEW::ISCHECKED(int item) const {
    // LVIS_STATEIMAGEMASK keeps the state image index in bits 12 to 15, so shifting by 12 recovers
    // it. The item number counts from 1.
    const UINT state = UINT(::SendMessageA(HANDLE(), LVM_GETITEMSTATE, WPARAM(item - 1), LVIS_STATEIMAGEMASK));
    return (state >> 12) == 2;
}

// --- Columns -------------------------------------------------------------------------

void LISTVIEW::SETCOLUMNWIDTH(const Value& column, int width) {
    // An unknown column is silently ignored. The width is in characters.
    if (const auto found = ColumnOf(*this, column)) found->WIDTH(width);
}

void LISTVIEW::SETCOLUMNCAPTION(const Value& column, const std::string& caption) {
    if (const auto found = ColumnOf(*this, column)) found->CAPTION(caption);
}

bool LISTVIEW::DELETECOLUMNEX(const Value& column) {
    const auto found = ColumnOf(*this, column);
    // Returns false when no such column exists; otherwise it returns DELETECOLUMN's own result.
    return found && DELETECOLUMN(found);
}

bool LISTVIEW::DELRECNOCOLUMN() { return DELETECOLUMNEX(Value("RECNO"_sym)); }

void LISTVIEW::DELENTRYCOLUMN() {
    // Each of the three columns is tried on its own, and absent ones are skipped without
    // complaint.
    for (const char* name : {"ENTRYDATE", "ENTRYTIME", "ENTRYBY"}) DELETECOLUMNEX(Value(Symbol(name)));
}

void LISTVIEW::DELEDITCOLUMN() {
    for (const char* name : {"LTEDITDATE", "LTEDITTIME", "LTEDITBY"}) DELETECOLUMNEX(Value(Symbol(name)));
}

void LISTVIEW::DELDELETECOLUMN() {
    for (const char* name : {"DELETEDATE", "DELETETIME", "DELETEBY"}) DELETECOLUMNEX(Value(Symbol(name)));
}

void LISTVIEW::DELETEALLCOLUMN() {
    // The loop works on a copy and deletes from the last column to the first.
    const auto columns = columns_;  // DELETECOLUMN changes the list
    for (auto column = columns.rbegin(); column != columns.rend(); ++column) DELETECOLUMN(*column);
}

void LISTVIEW::COPYALLCOLUMNS(const LISTVIEW& other) {
    for (int n = 1; n <= other.COLUMNCOUNT(); ++n) {
        const auto source = other.GETCOLUMN(n);
        // Each copy is a new column object for this list. Its width is the source's current WIDTH
        // in characters, including any width the user dragged.
        ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(source->WIDTH(), source->CAPTION(), source->NAMESYM(),
                                                   source->ALIGNMENT()));
    }
}

int LISTVIEW::MAXLVCOLUMNWIDTH() const {
    const int letter = CharacterWidth();
    // Rounds up. For example, 403 pixels at 8 per character gives 51 characters. It returns 0 when
    // the character width is not known.
    return letter > 0 ? int(std::ceil(double(SIZE().WIDTH) / letter)) : 0;
}

// --- Context menu ---------------------------------------------------------------------

void LISTVIEW::MENUCONTEXTENABLE(int itemId) {
    // Without a context menu this does nothing.
    if (CONTEXTMENU()) CONTEXTMENU()->ENABLEITEM(itemId);
}

void LISTVIEW::MENUCONTEXTDISABLE(int itemId) {
    if (CONTEXTMENU()) CONTEXTMENU()->DISABLEITEM(itemId);
}

void LISTVIEW::MENUCONTEXTDELETE(int itemId) {
    // Deletion needs the first popup so that it can be rebuilt after the entry is cleared.
    MENU* popup = FirstContextPopup();
    if (!popup) return;
    CONTEXTMENU()->CLEARITEM(itemId);
    // The popup is restructured from its own handle once the entry is gone.
    popup->RESTRUCTURE(popup->HANDLE());
}

// --- Comparison ----------------------------------------------------------------------

int LISTVIEW::LISTVIEWSORT(const LISTVIEWITEM& first, const LISTVIEWITEM& second) const {
    // An owner without sort settings leaves the rows as equal.
    const auto* order = dynamic_cast<const ListSortOrder*>(OWNER());
    if (!order) return 0;
    // The owner supplies both the column to compare and the direction.
    const Symbol column = order->CSORTCOLUMN();
    const bool ascending = order->LASCEN();
    // The rows are compared by their shown text, byte by byte, so "10" sorts before "9".
    const std::string a = first.GETTEXT(column);
    const std::string b = second.GETTEXT(column);
    if (a == b) return 0;
    // For example, when ascending with a = "b" and b = "a", a > b is true, which matches
    // ascending, so the result is 1.
    return (a > b) == ascending ? 1 : -1;
}

}  // namespace brinsolate
