// _LVGROUPINGLB: a list view that files its rows into groups by the value
// of one column and shows one group at a time; its grouping list box
// (_LBGROUPING) lists the group values, and choosing one there shows that
// group's rows. Rows with an empty grouping value, or inserted before a
// list box is attached, belong to no group.
#pragma once

#include <vector>

#include "choices/icon_list_box/grouping_list_box.h"
#include "listviews/list_view/list_view.h"

namespace brinsolate {

class _LVGROUPINGLB : public _LISTVIEW, public GroupedRows {
    DECLARE_CLASS(_LVGROUPINGLB, _LISTVIEW)
    _LVGROUPINGLB(WINDOW* owner, int id);
    _LVGROUPINGLB(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = LVS_REPORT | LVS_SHOWSELALWAYS);
    ~_LVGROUPINGLB() override;

    struct Group {
        Value value;
        Array rows;  // store rows, as ADATALV holds them
    };

    // Pairs the list box with this list view (a null one is ignored).
    void LBGROUP(_LBGROUPING* oListBox);
    // The grouping column; only while the list has no rows, and then the groups start anew.
    void GROUP(Symbol symName);

    // lGroup TRUE makes the column the grouping column while the list is
    // empty and has none yet.
    using _LISTVIEW::ADDCOLUMN;
    void ADDCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> oColumn, CodeBlock bAscending, CodeBlock bDescending, bool lGroup);
    using _LISTVIEW::INSERTCOLUMN;
    void INSERTCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> oColumn, std::optional<int> nPos, CodeBlock bAscending,
                      CodeBlock bDescending, bool lGroup);
    using _LISTVIEW::NEWLVCOLUMN;
    Array NEWLVCOLUMN(Symbol symName, const std::string& cCaption, int nWidth, const Value& nAlign, bool lGroup);
    using _LISTVIEW::NEWLVCOLUMNEX;
    Array NEWLVCOLUMNEX(Symbol symName, const std::string& cCaption, int nWidth, const Value& nAlign,
                        std::optional<int> nInsertAt, bool lGroup);

    // Files the row into its group; it shows only when its group is the one shown.
    using _LISTVIEW::INSERTITEM;
    void INSERTITEM(LISTVIEWITEM& oItem, int nItem, const Value& uID, const Value& nOrder = {},
                    const Value& nTextColor = {}, const Value& nBackColor = {},
                    const std::shared_ptr<class FONT>& oFont = nullptr, Array* aRows = nullptr,
                    bool lShow = true) override;
    // Keeps the rows shown in their group, then shows group nGroup; a
    // number outside the groups leaves no group shown.
    void LBGROUPSELECT(const Value& nGroup) override;
    // With lGroups the groups and the list box's entries go too.
    using _LISTVIEW::DELETEALL;
    void DELETEALL(bool lResetSort, bool lGroups);

    // The paired list box; nullptr before LBGROUP and once it is gone.
    _LBGROUPING* OLBGROUP() const;
    const std::shared_ptr<class FONT>& OGROUPFONT() const { return groupFont_; }
    Symbol SYMGROUP() const { return groupColumn_; }
    const std::vector<Group>& AGROUPS() const { return groups_; }
    int WCURRENTGROUP() const { return currentGroup_; }

private:
    void MarkGroupColumn(const LISTVIEWCOLUMN& column, bool lGroup);
    // The 1-based group of the value, made (with its list-box entry) when new.
    int GroupOf(const Value& value);

    // Known by its window: the list box may go before the list view.
    HWND listBox_ = nullptr;
    std::shared_ptr<class FONT> groupFont_;
    Symbol groupColumn_;
    std::vector<Group> groups_;
    int currentGroup_ = 0;
};

}  // namespace brinsolate
