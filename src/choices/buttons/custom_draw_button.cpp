/*
 * Holds only the DEFINE_CLASS that pairs with the header's DECLARE_CLASS for
 * _PUSHBUTTONCUSTOMDRAW.
 */
#include "choices/buttons/custom_draw_button.h"

namespace brinsolate {

DEFINE_CLASS(_PUSHBUTTONCUSTOMDRAW)

}  // namespace brinsolate
