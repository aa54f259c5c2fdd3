// The data-bound list boxes, bases for list boxes that fill themselves from
// data (FILLITEMS) when shown or named and open their data window on plain
// F12 (SHOWDATA).
#pragma once

#include "choices/choice_basics/data_bound_choice.h"
#include "choices/icon_list_box/icon_list_box.h"
#include "choices/list_box/framework_list_box.h"

namespace brinsolate {

class _LISTBOXEDIT : public DataBoundChoice<_LISTBOX> {
    DECLARE_CLASS(_LISTBOXEDIT, _LISTBOX)
    using DataBoundChoice<_LISTBOX>::DataBoundChoice;
};

class _LISTBOXICONEDIT : public DataBoundChoice<_LISTBOXICON> {
    DECLARE_CLASS(_LISTBOXICONEDIT, _LISTBOXICON)
    using DataBoundChoice<_LISTBOXICON>::DataBoundChoice;
};

}  // namespace brinsolate
