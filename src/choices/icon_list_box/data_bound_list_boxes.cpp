/*
 * Registers the two data-bound list box classes. All their behaviour comes from DataBoundChoice
 * over the list box bases.
 */
#include "choices/icon_list_box/data_bound_list_boxes.h"

namespace brinsolate {

DEFINE_CLASS(_LISTBOXEDIT)
DEFINE_CLASS(_LISTBOXICONEDIT)

}  // namespace brinsolate
