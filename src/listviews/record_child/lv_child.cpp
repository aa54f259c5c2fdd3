/*
 * Keeps _LVCHILD's list of removed record numbers. The RECNO column's position is looked up again
 * after each column insert or delete. Each row-deletion message reads that row's RECNO cell
 * through GETRECNO before the base class removes the row, and positive numbers are added to
 * deleted_. Moves and sorts run under Untracked so that any removals they cause are not noted, and
 * TOBEDELETED filters the notes against the rows the list still holds.
 */
#include "listviews/record_child/lv_child.h"

#include <algorithm>

#include "core/helpers/number_helpers.h"
#include "platform/runtime/scoped_flag.h"

namespace brinsolate {

_LVCHILD::_LVCHILD(WINDOW* owner, int id) : _LISTVIEW(owner, id) {}

_LVCHILD::_LVCHILD(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _LISTVIEW(owner, id, origin, size, style) {}

// The position is taken after every change of columns: a column inserted
// before RECNO later must not make the notes read another column.
void _LVCHILD::INSERTCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> oColumn, std::optional<int> nPos, CodeBlock bAscending,
                            CodeBlock bDescending, const Value& nTextColor, const Value& nBackColor,
                            const std::shared_ptr<class FONT>& oFont) {
    _LISTVIEW::INSERTCOLUMN(std::move(oColumn), nPos, std::move(bAscending), std::move(bDescending), nTextColor,
                            nBackColor, oFont);
    recnoColumn_ = ColumnPosition("RECNO"_sym);
}

bool _LVCHILD::DELETECOLUMN(const std::shared_ptr<LISTVIEWCOLUMN>& oColumn) {
    const bool deleted = _LISTVIEW::DELETECOLUMN(oColumn);
    recnoColumn_ = ColumnPosition("RECNO"_sym);
    return deleted;
}

void _LVCHILD::INSERTITEM(LISTVIEWITEM& oItem, int nItem, const Value& uID, const Value& nOrder,
                          const Value& nTextColor, const Value& nBackColor, const std::shared_ptr<class FONT>& oFont,
                          Array* aRows, bool lShow) {
    // An empty RECNO becomes 0, which the deletion handlers skip because only positive numbers are
    // noted.
    if (oItem.GETVALUE("RECNO"_sym).Empty()) oItem.SETVALUE(Value(0), "RECNO"_sym);
    _LISTVIEW::INSERTITEM(oItem, nItem, uID, nOrder, nTextColor, nBackColor, oFont, aRows, lShow);
}

int32_t _LVCHILD::GETRECNO(int nItem) const {
    if (recnoColumn_ == 0 || nItem < 1) return 0;
    char text[256] = {};
    LVITEMA item{};
    item.iSubItem = recnoColumn_ - 1;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(HANDLE(), LVM_GETITEMTEXTA, WPARAM(nItem - 1), LPARAM(&item));
    // A text that VOVAL does not turn into a number gives 0.
    const Value number = VOVAL(text);
    return number.IsNumeric() ? number.AsLong() : 0;
}

bool _LVCHILD::DISPATCHDELETEITEM(EVENT& e) {
    // The row is still in the control here, so its cell can be read before the base handler runs.
    // wParam is the 0-based row, hence the +1.
    if (!noDeleteTrack_ && e.MESSAGE() == LVM_DELETEITEM && LONG_PTR(e.WPARAM()) >= 0)
        if (const int32_t record = GETRECNO(int(e.WPARAM()) + 1); record > 0) deleted_.Add(Value(record));
    return _LISTVIEW::DISPATCHDELETEITEM(e);
}

bool _LVCHILD::DISPATCHDELETEALL(EVENT& e) {
    // Every row's number is noted before the base handler empties the control.
    if (!noDeleteTrack_ && e.MESSAGE() == LVM_DELETEALLITEMS)
        for (int row = 1; row <= ITEMCOUNT(); ++row)
            if (const int32_t record = GETRECNO(row); record > 0) deleted_.Add(Value(record));
    return _LISTVIEW::DISPATCHDELETEALL(e);
}

template <class Step>
void _LVCHILD::Untracked(Step step) {
    const ScopedFlag untracked(noDeleteTrack_);  // a column's own sort order may throw
    step();
}

void _LVCHILD::MOVINGITEMUP() {
    Untracked([&] { _LISTVIEW::MOVINGITEMUP(); });
}

void _LVCHILD::MOVINGITEMDOWN() {
    Untracked([&] { _LISTVIEW::MOVINGITEMDOWN(); });
}

void _LVCHILD::SORTING(Symbol symColumn, std::optional<int> nSortType) {
    Untracked([&] { _LISTVIEW::SORTING(symColumn, nSortType); });
}

void _LVCHILD::CLEARDELETED() {
    // Any numbers that the deletion notes are dropped by RESETDELETED right after.
    DELETEALL();
    RESETDELETED();
}

Array _LVCHILD::TOBEDELETED() {
    Array result;
    for (const Value& record : deleted_.Items()) {
        const auto& taken = result.Items();
        // Duplicates are skipped, which keeps the position of the first removal: notes 5, 7, 5
        // give 5, 7 unless a row holds one of them again.
        if (std::find(taken.begin(), taken.end(), record) != taken.end()) continue;
        // With lSelect false, FINDVALUEEX only searches. A record whose number is again a row's
        // RECNO value, of the same type, is left out.
        if (FINDVALUEEX(record, Value("RECNO"_sym), false) == 0) result.Add(record);
    }
    return result;
}

DEFINE_CLASS(_LVCHILD)

}  // namespace brinsolate
