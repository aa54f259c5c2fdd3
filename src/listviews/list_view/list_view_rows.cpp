// The row store of _LISTVIEW kept in step with the control: inserting,
// reading and rewriting rows, rebuilding the control, deleting all rows,
// moving a row.
#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "listviews/list_view/list_view.h"
#include "listviews/list_view/owner_pointer.h"
#include "listviews/store/column_types.h"
#include "listviews/store/row_layout.h"
#include "platform/gui/app.h"
#include "platform/gui/input_held.h"
#include "utility/busy_windows/process_window.h"

namespace brinsolate {
namespace {

// Names under which an item carries its row number text and its text and back colours.
const Symbol kRowNumber("LVROWNO");
const Symbol kTextColor("LVITEMTEXTCOLOR");
const Symbol kBackColor("LVITEMBKCOLOR");

// Gives null when the slot holds no object or holds an object that is not a FONT.
std::shared_ptr<FONT> FontIn(const Value& slot) {
    return slot.IsObject() ? std::dynamic_pointer_cast<FONT>(slot.AsObject()) : nullptr;
}

}  // namespace

bool _LISTVIEW::HeaderSortable() const {
    const auto style = ::GetWindowLongPtrA(HANDLE(), GWL_STYLE);
    // The header counts as sortable only when the control has a header and that header is not set
    // to non-sorting; the type checks take this into account.
    return (style & (LVS_NOCOLUMNHEADER | LVS_NOSORTHEADER)) == 0;
}

std::vector<Value> _LISTVIEW::ColumnValues(const LISTVIEWITEM& item) const {
    std::vector<Value> values;
    values.reserve(Columns());
    // Values are in column order, so value i-1 belongs to column i; these values become the first
    // slots of a stored row.
    for (int i = 1; i <= COLUMNCOUNT(); ++i) values.push_back(item.GETVALUE(GETCOLUMN(i)->NAMESYM()));
    return values;
}

void _LISTVIEW::ReportTypeMismatches(const char* method, const std::vector<int>& columns) {
    for (const int column : columns) {
        const auto shown = GETCOLUMN(column);
        // One error box for each mismatching column, titled by the caption, or by the column name
        // when the caption is empty.
        const std::string caption = shown->CAPTION().empty() ? shown->NAMESYM().Name() : shown->CAPTION();
        BOXERROR(OWNER(), TypeMismatchText(method, column, caption) + CALLSTACK(1));
    }
}

// Rows from..to show the number they will have once a row above them was
// inserted (shift 1) or removed (shift -1).
void _LISTVIEW::RenumberRows(int from, int to, int shift) {
    for (int i = from; i <= to; ++i)
        if (const auto item = GETITEMATTRIBUTES(i)) {
            // With shift 1, rows 3..5 of a five-row list show 4, 5 and 6. Each row is written back
            // through SETITEMATTRIBUTES.
            item->SETVALUE(Value(RowNumberText(i + shift)), kRowNumber);
            SETITEMATTRIBUTES(*item);
        }
}

void _LISTVIEW::INSERTITEM(LISTVIEWITEM& oItem, int nItem, const Value& uID, const Value& nOrder,
                           const Value& nTextColor, const Value& nBackColor, const std::shared_ptr<class FONT>& oFont,
                           Array* aRows, bool lShow) {
    // aRows collects the row into the caller's array; the row also reaches the store and control
    // only when lShow is set.
    const bool shown = !aRows || lShow;
    const int count = ITEMCOUNT();
    // NOCOUNTER is the 1-based number the row would have if it were appended, counted before it
    // enters the control.
    oItem.SETVALUE(Value(count + 1), "NOCOUNTER"_sym);
    if (colorColumns_) {
        // In colour-column mode, a colour the item lacks is stored as -1.
        if (oItem.GETVALUE(kTextColor).IsNil()) oItem.SETVALUE(Value(-1), kTextColor);
        if (oItem.GETVALUE(kBackColor).IsNil()) oItem.SETVALUE(Value(-1), kBackColor);
    }
    // A row kept out of the control neither takes a number nor shifts those shown.
    if (enableNumbering_ && shown) {
        oItem.SETVALUE(Value(RowNumberText(nItem > 0 ? nItem : count + 1)), kRowNumber);
        // With four rows, inserting at 2 numbers the new row 2 and renumbers old rows 2..4 to 3..5
        // before the control makes room.
        if (nItem > 0) RenumberRows(nItem, count, 1);
    }
    const RowLayout layout{Columns()};
    const std::vector<Value> values = ColumnValues(oItem);
    // Mismatches are reported but do not stop the insertion.
    ReportTypeMismatches("InsertItem", CheckColumnTypes(columnTypes_, values, HeaderSortable(), rows_.size(), true));
    Array row;
    row.Items().assign(values.begin(), values.end());
    // Resize adds the layout's extra slots after the column values.
    row.Resize(layout.Size());
    // A nil id is stored as 0, and a nil order becomes the store's size plus one.
    row[layout.Id()] = uID.IsNil() ? Value(0) : uID;
    row[layout.Order()] = nOrder.IsNil() ? Value(int(rows_.size()) + 1) : nOrder;
    row[layout.Image()] = Value(oItem.IMAGEINDEX());
    row[layout.State()] = Value(oItem.STATEIMAGEINDEX());
    row[layout.Disabled()] = Value(oItem.DISABLED());
    row[layout.TextColor()] = colorColumns_ ? oItem.GETVALUE(kTextColor) : TextColorSlot(nTextColor, Value());
    row[layout.BackColor()] = colorColumns_ ? oItem.GETVALUE(kBackColor) : BackColorSlot(nBackColor, Value());
    if (oFont) row[layout.Font()] = Value(ObjectRef(oFont));
    if (aRows) {
        // A position from 1 to the array's size inserts before that entry; any other position
        // appends.
        if (nItem > 0 && std::size_t(nItem) <= aRows->Size()) aRows->Insert(std::size_t(nItem) - 1, Value(row));
        else aRows->Add(Value(row));
        // A row kept out of view returns before the owner hears of it and before the store or
        // control change.
        if (!lShow) return;
    }
    // Past the end of the store counts as an append: with three stored rows, position 5 becomes
    // row 4.
    const bool append = nItem <= 0 || std::size_t(nItem) > rows_.size();
    oItem.ITEMINDEX(append ? int(rows_.size()) + 1 : nItem);
    // The owner hears LVINSERT before the store and the control change, with the item's final
    // index already set.
    if (ListViewOwner* owner = Owner()) owner->LVEVENT(CONTROLID(), "LVINSERT"_sym, Value(RefTo(&oItem)), Value());
    if (append) rows_.push_back(Value(row));
    else rows_.insert(rows_.begin() + (nItem - 1), Value(row));
    // The base class gets 0 for an append and the 1-based position otherwise, matching where the
    // row entered the store.
    LISTVIEW::INSERTITEM(oItem, append ? 0 : nItem);
}

bool _LISTVIEW::INSERTITEM(LISTVIEWITEM& item, int position) {
    INSERTITEM(item, position, Value());
    return true;
}

void _LISTVIEW::ADDITEM(LISTVIEWITEM& oItem, const Value& uID, const Value& nTextColor, const Value& nBackColor,
                        const std::shared_ptr<class FONT>& oFont) {
    INSERTITEM(oItem, 0, uID, Value(), nTextColor, nBackColor, oFont);
}

std::shared_ptr<LISTVIEWITEM> _LISTVIEW::GETITEMATTRIBUTES(int item) const {
    // Indices are 1-based; null outside the store or when the control has no state for the row.
    if (item < 1 || std::size_t(item) > rows_.size()) return nullptr;
    auto answer = ItemState(item);
    if (!answer) return nullptr;
    const Array row = rows_[std::size_t(item) - 1].AsArray();
    // Column values come from the stored row, overwriting what the control's state reported.
    for (int i = 1; i <= COLUMNCOUNT(); ++i)
        answer->SETVALUE(StoredSlot(row, std::size_t(i) - 1), GETCOLUMN(i)->NAMESYM());
    return answer;
}

bool _LISTVIEW::SETITEMATTRIBUTES(const LISTVIEWITEM& oItem, const Value& nTextColor, const Value& nBackColor,
                                  const std::shared_ptr<class FONT>& oFont) {
    const int n = oItem.ITEMINDEX();
    // A row outside the store goes straight to the base class: no DATACHANGED, no type check, no
    // LVUPDATE.
    if (n < 1 || std::size_t(n) > rows_.size()) return LISTVIEW::SETITEMATTRIBUTES(oItem);
    DATACHANGED = true;
    // The old attributes are taken before the rewrite so that LVUPDATE can pass them along.
    const auto old = GETITEMATTRIBUTES(n);
    const RowLayout layout{Columns()};
    const std::vector<Value> values = ColumnValues(oItem);
    ReportTypeMismatches("SetItemAttributes",
                         CheckColumnTypes(columnTypes_, values, HeaderSortable(), rows_.size(), false));
    const Array stored = rows_[std::size_t(n) - 1].AsArray();
    const auto slot = [&](std::size_t index) { return StoredSlot(stored, index); };
    Array row;
    row.Items().assign(values.begin(), values.end());
    row.Resize(layout.Size());
    // Id and order always survive a rewrite; image and disabled come from the item.
    row[layout.Id()] = slot(layout.Id());
    row[layout.Order()] = slot(layout.Order());
    row[layout.Image()] = Value(oItem.IMAGEINDEX());
    // State 0 leaves the check box as it is, in the control and here.
    row[layout.State()] = oItem.STATEIMAGEINDEX() > 0 ? Value(oItem.STATEIMAGEINDEX()) : slot(layout.State());
    row[layout.Disabled()] = Value(oItem.DISABLED());
    row[layout.TextColor()] =
        colorColumns_ ? oItem.GETVALUE(kTextColor) : TextColorSlot(nTextColor, slot(layout.TextColor()));
    row[layout.BackColor()] =
        colorColumns_ ? oItem.GETVALUE(kBackColor) : BackColorSlot(nBackColor, slot(layout.BackColor()));
    // A null font keeps the stored font.
    row[layout.Font()] = oFont ? Value(ObjectRef(oFont)) : slot(layout.Font());
    // The owner hears LVUPDATE while the store still holds the old row.
    if (ListViewOwner* owner = Owner())
        owner->LVEVENT(CONTROLID(), "LVUPDATE"_sym, Value(RefTo(const_cast<LISTVIEWITEM*>(&oItem))),
                       Value(ObjectRef(old)));
    rows_[std::size_t(n) - 1] = Value(row);
    return LISTVIEW::SETITEMATTRIBUTES(oItem);
}

Value _LISTVIEW::GETID(int nItem) const {
    if (nItem < 1 || std::size_t(nItem) > rows_.size()) return Value();
    const Array row = rows_[std::size_t(nItem) - 1].AsArray();
    return StoredSlot(row, RowLayout{Columns()}.Id());
}

// The copy is needed because DELETEALL(false) clears rows_, and each reinsertion appends to it
// again.
void _LISTVIEW::REFRESH() {
    OwnerPointer busy(OWNER());
    const std::vector<Value> copy = rows_;
    // -2 matches no index the control returns for the first selected row, so the next selection
    // report always goes out.
    lastSelectedItem_ = -2;
    const RowLayout layout{Columns()};
    HeldFill held(this);
    DELETEALL(false);
    bool first = true;
    for (const Value& stored : copy) {
        const Array row = stored.AsArray();
        LISTVIEWITEM item;
        // Only the first row comes back selected and focused.
        item.SELECTED(first);
        item.FOCUSED(first);
        first = false;
        for (int i = 1; i <= COLUMNCOUNT(); ++i)
            item.SETVALUE(StoredSlot(row, std::size_t(i) - 1), GETCOLUMN(i)->NAMESYM());
        item.IMAGEINDEX(StoredSlot(row, layout.Image()).AsLong());
        item.STATEIMAGEINDEX(StoredSlot(row, layout.State()).AsLong());
        item.DISABLED(StoredSlot(row, layout.Disabled()).AsLogic());
        // Each row is appended again with its stored id, order, colours and font, so the order
        // value survives the rebuild.
        INSERTITEM(item, 0, StoredSlot(row, layout.Id()), StoredSlot(row, layout.Order()),
                   StoredSlot(row, layout.TextColor()), StoredSlot(row, layout.BackColor()),
                   FontIn(StoredSlot(row, layout.Font())));
    }
}

void _LISTVIEW::DELETEALL(bool lResetSort) {
    // The header's sort arrow is cleared only when a sort reset is asked for and a column shows
    // one.
    if (lResetSort && sortArrowColumn_ != 0) SETHEADERIMAGE(sortArrowColumn_, 0);
    // Above 50 rows with SHOWBOXDELETE, each row's deletion removes it from the store on its own,
    // so rows_ is not cleared here.
    if (SHOWBOXDELETE && ITEMCOUNT() > 50) {
        DeleteRowByRow();
        return;
    }
    rows_.clear();
    HeldFill held(this);
    LISTVIEW::DELETEALL();
}

// From the last row up, each through the control's own deletion, so the
// owner hears of every row, under a progress window. The queue runs
// between rows; the owner's input is held meanwhile.
void _LISTVIEW::DeleteRowByRow() {
    InputHeld held(OWNER());
    WINPROCESS progress;
    progress.INIT(OWNER());
    progress.SHOW();
    const int rows = ITEMCOUNT();
    // Going from the last row up keeps the index of every row not yet deleted unchanged.
    for (int row = rows; row >= 1; --row) {
        ApplicationExec(1);
        progress.ODCINFO2->CAPTION(DeleteProgressText(row, rows));
        progress.ODCPROGRESSBAR->POSITION(DeleteProgressPosition(row, rows));
        DELETEITEM(row);
    }
    progress.ENDDIALOG();
}

void _LISTVIEW::MOVINGITEMUP() {
    // Moving needs exactly one selected row, and for moving up that row must not be the first.
    const auto item = SELECTEDCOUNT() == 1 ? GETSELECTEDITEM() : nullptr;
    const int n = item ? item->ITEMINDEX() : 0;
    if (n <= 1 || std::size_t(n) > rows_.size()) return;
    LONMOVINGITEM = true;
    item->SELECTED(true);
    item->FOCUSED(true);
    const RowLayout layout{Columns()};
    const Array row = rows_[std::size_t(n) - 1].AsArray();
    // A copy goes in at n-1 and pushes the original down to n+1, which is then deleted. For n = 3,
    // the copy lands at 2 and old row 3, by then at 4, is removed. The order slot becomes n-1.
    INSERTITEM(*item, n - 1, StoredSlot(row, layout.Id()), Value(n - 1), StoredSlot(row, layout.TextColor()),
               StoredSlot(row, layout.BackColor()), FontIn(StoredSlot(row, layout.Font())));
    ENSUREVISIBLE(n - 1, false);
    DELETEITEM(n + 1);
    LONMOVINGITEM = false;
}

void _LISTVIEW::MOVINGITEMDOWN() {
    const auto item = SELECTEDCOUNT() == 1 ? GETSELECTEDITEM() : nullptr;
    const int n = item ? item->ITEMINDEX() : 0;
    // The row must lie above the last row of the control and within the store.
    if (n < 1 || n >= ITEMCOUNT() || std::size_t(n) > rows_.size()) return;
    LONMOVINGITEM = true;
    item->SELECTED(true);
    item->FOCUSED(true);
    const RowLayout layout{Columns()};
    const Array row = rows_[std::size_t(n) - 1].AsArray();
    // The copy goes in before old row n+2, or is appended when n is second to last. Deleting the
    // original at n then shifts the copy to n+1. For n = 2 of 5, the copy lands at 4 and ends at
    // 3.
    INSERTITEM(*item, n + 2, StoredSlot(row, layout.Id()), Value(n + 1), StoredSlot(row, layout.TextColor()),
               StoredSlot(row, layout.BackColor()), FontIn(StoredSlot(row, layout.Font())));
    // n+1 is the place the copy takes once the original is deleted.
    ENSUREVISIBLE(n + 1, false);
    DELETEITEM(n);
    LONMOVINGITEM = false;
}

}  // namespace brinsolate
