/*
 * Provides _COMBOBOXLISTDB's PUTNONE and registers both data-bound combo classes.
 */
#include "choices/combo_box/data_bound_combo_boxes.h"

namespace brinsolate {

void _COMBOBOXLISTDB::PUTNONE(bool lPutNone) {
    putNone_ = lPutNone;
    if (ISVISIBLE()) FILLITEMS();
}

DEFINE_CLASS(_COMBOBOXEDIT)
DEFINE_CLASS(_COMBOBOXLISTDB)

}  // namespace brinsolate
