/*
 * Passes each selection change to the paired grouped list view before the usual notification.
 */
#include "choices/icon_list_box/grouping_list_box.h"

namespace brinsolate {

void _LBGROUPING::MEVENT_SELCHANGE() {
    if (LVGROUPINGLB) LVGROUPINGLB->LBGROUPSELECT(VALUE());
    _LISTBOXICON::MEVENT_SELCHANGE();
}

DEFINE_CLASS(_LBGROUPING)

}  // namespace brinsolate
