/*
 * Only the DEFINE_CLASS entry for SELECTION and its START and FINISH accesses.
 */
#include "platform/gui/edits/selection.h"

namespace brinsolate {

DEFINE_CLASS(SELECTION)
DECLARE_ACCESSES(SELECTION, START, FINISH)

}  // namespace brinsolate
