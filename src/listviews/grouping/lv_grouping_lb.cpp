/*
 * A list view that splits its rows by one column's value into groups, listed in a linked
 * _LBGROUPING box, and shows only the selected group's rows. LBGROUP links the box by handle, and
 * the box points back through LVGROUPINGLB. INSERTITEM files each row into its group's Array, and
 * GroupOf creates the group and its box entry on a value's first appearance. LBGROUPSELECT saves
 * the shown rows into the current group before loading the chosen one. The grouping column can be
 * set only while the view holds no items.
 */
#include "listviews/grouping/lv_grouping_lb.h"

#include "platform/gui/font.h"
#include "platform/gui/handle_registry.h"
#include "platform/runtime/value_text.h"

namespace brinsolate {

_LVGROUPINGLB::_LVGROUPINGLB(WINDOW* owner, int id)
    : _LISTVIEW(owner, id), groupFont_(std::make_shared<class FONT>(8, "Tahoma", true)) {}

_LVGROUPINGLB::_LVGROUPINGLB(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _LISTVIEW(owner, id, origin, size, style), groupFont_(std::make_shared<class FONT>(8, "Tahoma", true)) {}

// The list box keeps no pointer to a list view that is gone.
_LVGROUPINGLB::~_LVGROUPINGLB() {
    // The pointer is cleared only if the box still points here, so a box relinked to another list
    // view is left alone.
    if (_LBGROUPING* box = OLBGROUP(); box && box->LVGROUPINGLB == this) box->LVGROUPINGLB = nullptr;
}

void _LVGROUPINGLB::LBGROUP(_LBGROUPING* oListBox) {
    if (!oListBox) return;
    // Only the handle is kept. OLBGROUP resolves it on each use, so a destroyed control, or one of
    // another class, yields null.
    listBox_ = oListBox->HANDLE();
    oListBox->LVGROUPINGLB = this;
}

_LBGROUPING* _LVGROUPINGLB::OLBGROUP() const {
    return listBox_ ? dynamic_cast<_LBGROUPING*>(GetControlByHandle(listBox_)) : nullptr;
}

void _LVGROUPINGLB::GROUP(Symbol symName) {
    // Once rows exist, the call is ignored. Otherwise the groups and the current group are reset.
    if (ITEMCOUNT() > 0) return;
    groups_.clear();
    currentGroup_ = 0;
    groupColumn_ = symName;
}

void _LVGROUPINGLB::MarkGroupColumn(const LISTVIEWCOLUMN& column, bool lGroup) {
    // The first column added with lGroup while empty and ungrouped becomes the grouping column.
    // Later marks are ignored.
    if (lGroup && ITEMCOUNT() == 0 && groupColumn_.IsNull()) groupColumn_ = column.NAMESYM();
}

void _LVGROUPINGLB::ADDCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> oColumn, CodeBlock bAscending, CodeBlock bDescending,
                              bool lGroup) {
    if (!oColumn) return;
    MarkGroupColumn(*oColumn, lGroup);
    _LISTVIEW::ADDCOLUMN(std::move(oColumn), std::move(bAscending), std::move(bDescending));
}

void _LVGROUPINGLB::INSERTCOLUMN(std::shared_ptr<LISTVIEWCOLUMN> oColumn, std::optional<int> nPos, CodeBlock bAscending,
                                 CodeBlock bDescending, bool lGroup) {
    if (!oColumn) return;
    MarkGroupColumn(*oColumn, lGroup);
    _LISTVIEW::INSERTCOLUMN(std::move(oColumn), nPos, std::move(bAscending), std::move(bDescending));
}

Array _LVGROUPINGLB::NEWLVCOLUMN(Symbol symName, const std::string& cCaption, int nWidth, const Value& nAlign,
                                 bool lGroup) {
    return NEWLVCOLUMNEX(symName, cCaption, nWidth, nAlign, std::nullopt, lGroup);
}

Array _LVGROUPINGLB::NEWLVCOLUMNEX(Symbol symName, const std::string& cCaption, int nWidth, const Value& nAlign,
                                   std::optional<int> nInsertAt, bool lGroup) {
    auto column = std::make_shared<LISTVIEWCOLUMN>(nWidth, cCaption, symName, ColumnFormat(nAlign));
    if (nInsertAt) INSERTCOLUMN(column, nInsertAt, CodeBlock(), CodeBlock(), lGroup);
    else ADDCOLUMN(column, CodeBlock(), CodeBlock(), lGroup);
    return Array{Value(symName), Value(cCaption), Value(nWidth), nAlign};
}

// A linear search by equality returns a 1-based group number. Values "A", "B", "A" give groups 1,
// 2, 1. A new value is appended, and its box entry carries the group number as its value.
int _LVGROUPINGLB::GroupOf(const Value& value) {
    for (std::size_t g = 0; g < groups_.size(); ++g)
        if (groups_[g].value == value) return int(g) + 1;
    groups_.push_back({value, Array()});
    const int group = int(groups_.size());
    const std::string text = value.IsString() ? value.AsString() : ValueText(value);
    _LBGROUPING* box = OLBGROUP();
    // The box is not checked here because INSERTITEM calls this only after OLBGROUP returned a
    // box.
    box->ADDITEM(text, 0, Value(group), Value(), groupFont_);
    if (group == 1) {
        // The first group is shown at once, as if the user had chosen it.
        box->CURRENTITEMNO(1);
        box->MEVENT_SELCHANGE();
    }
    return group;
}

void _LVGROUPINGLB::INSERTITEM(LISTVIEWITEM& oItem, int nItem, const Value& uID, const Value& nOrder,
                               const Value& nTextColor, const Value& nBackColor,
                               const std::shared_ptr<class FONT>& oFont, Array* aRows, bool lShow) {
    // Rows with no grouping column, an empty grouping value or no linked box go straight into the
    // view, outside every group.
    const Value value = groupColumn_.IsNull() ? Value() : oItem.GETVALUE(groupColumn_);
    if (value.Empty() || !OLBGROUP()) {
        _LISTVIEW::INSERTITEM(oItem, nItem, uID, nOrder, nTextColor, nBackColor, oFont, aRows, lShow);
        return;
    }
    const int group = GroupOf(value);
    Array rows = groups_[std::size_t(group) - 1].rows;  // shares the group's array
    // The base adds the row to the group's array, but shows it only when its group is the one
    // displayed.
    _LISTVIEW::INSERTITEM(oItem, nItem, uID, nOrder, nTextColor, nBackColor, oFont, &rows, group == currentGroup_);
}

void _LVGROUPINGLB::LBGROUPSELECT(const Value& nGroup) {
    // The current group takes a clone of what the view now holds, so switching away keeps those
    // rows.
    if (currentGroup_ > 0 && std::size_t(currentGroup_) <= groups_.size()) {
        Array shown;
        for (const Value& row : ADATALV()) shown.Add(row);
        groups_[std::size_t(currentGroup_) - 1].rows = shown.Clone();
    }
    // The base DELETEALL empties only the view and leaves the groups and the box untouched.
    _LISTVIEW::DELETEALL(true);
    // A non-numeric nGroup counts as 0, which falls outside the groups.
    const int group = nGroup.IsNumeric() ? nGroup.AsLong() : 0;
    // Outside the groups nothing is current, so the next switch saves
    // nothing over another group's rows.
    if (group < 1 || std::size_t(group) > groups_.size()) {
        currentGroup_ = 0;
        return;
    }
    currentGroup_ = group;
    // The view gets a clone, so the stored group rows are separate from the displayed ones until
    // the next switch saves them.
    ADATALV(groups_[std::size_t(group) - 1].rows.Clone().Items());
    REFRESH();
}

void _LVGROUPINGLB::DELETEALL(bool lResetSort, bool lGroups) {
    // Without lGroups, only the view is emptied, and the groups and box entries remain.
    if (lGroups) {
        groups_.clear();
        currentGroup_ = 0;
        if (_LBGROUPING* box = OLBGROUP()) box->CLEAR();
    }
    _LISTVIEW::DELETEALL(lResetSort);
}

DEFINE_CLASS(_LVGROUPINGLB)

}  // namespace brinsolate
