// _LBGROUPING: the icon list box that drives a grouped list view: choosing
// an entry shows that group's rows. The list view sets itself as
// LVGROUPINGLB when the list box becomes its group list.
#pragma once

#include "choices/icon_list_box/icon_list_box.h"

namespace brinsolate {

// What the grouping list box asks of its grouped list view.
class GroupedRows {
public:
    virtual ~GroupedRows() = default;
    // Shows the rows of the group with that number.
    virtual void LBGROUPSELECT(const Value& uGroup) = 0;
};

class _LBGROUPING : public _LISTBOXICON {
    DECLARE_CLASS(_LBGROUPING, _LISTBOXICON)
    using _LISTBOXICON::_LISTBOXICON;
    ~_LBGROUPING() override { LVGROUPINGLB = nullptr; }

    // The grouped list view (not owned); it outlives the pairing or clears it.
    GroupedRows* LVGROUPINGLB = nullptr;

    // The list view shows the chosen group, then the owner hears of the change.
    void MEVENT_SELCHANGE() override;
};

}  // namespace brinsolate
