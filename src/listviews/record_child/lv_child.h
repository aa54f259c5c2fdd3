// _LVCHILD: a list view whose rows stand for records of a table, each with
// its record number in the column RECNO. It notes the record numbers of the
// rows that leave the list, read from the cell text while the control still
// holds the row, and offers them to its owner as TOBEDELETED. Moving rows
// and sorting, which remove and re-insert rows, are not counted.
#pragma once

#include "listviews/list_view/list_view.h"

namespace brinsolate {

class _LVCHILD : public _LISTVIEW {
    DECLARE_CLASS(_LVCHILD, _LISTVIEW)
    _LVCHILD(WINDOW* owner, int id);
    _LVCHILD(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = LVS_REPORT | LVS_SHOWSELALWAYS);

    using _LISTVIEW::INSERTCOLUMN;
    void INSERTCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> oColumn, std::optional<int> nPos, CodeBlock bAscending,
                      CodeBlock bDescending = {}, const Value& nTextColor = {}, const Value& nBackColor = {},
                      const std::shared_ptr<class FONT>& oFont = nullptr) override;
    bool DELETECOLUMN(const std::shared_ptr<LISTVIEWCOLUMN>& oColumn) override;
    // A row without a record number gets 0, so it is never reported.
    using _LISTVIEW::INSERTITEM;
    void INSERTITEM(LISTVIEWITEM& oItem, int nItem, const Value& uID, const Value& nOrder = {},
                    const Value& nTextColor = {}, const Value& nBackColor = {},
                    const std::shared_ptr<class FONT>& oFont = nullptr, Array* aRows = nullptr,
                    bool lShow = true) override;

    // The number the row's RECNO cell shows; 0 without that column, for a
    // text that is no number, or outside the list.
    int32_t GETRECNO(int nItem) const;

    bool DISPATCHDELETEITEM(EVENT& e) override;
    bool DISPATCHDELETEALL(EVENT& e) override;
    void MOVINGITEMUP() override;
    void MOVINGITEMDOWN() override;
    void SORTING(Symbol symColumn, std::optional<int> nSortType = std::nullopt) override;

    void ADDDELETEDRECNO(const Value& nRecNo) { deleted_.Add(nRecNo); }
    void RESETDELETED() { deleted_ = Array(); }
    // Empties the list without reporting its records.
    void CLEARDELETED();
    // The numbers of removed rows, once each, in the order of first removal,
    // leaving out those the list holds again.
    Array TOBEDELETED();

    const Array& ADELETED() const { return deleted_; }
    // The 1-based position of the RECNO column; 0 while there is none.
    int WRECNOCOLUMN() const { return recnoColumn_; }

private:
    // Runs a move or sort with the removal notes off.
    template <class Step>
    void Untracked(Step step);

    Array deleted_;
    int recnoColumn_ = 0;
    bool noDeleteTrack_ = false;
};

}  // namespace brinsolate
