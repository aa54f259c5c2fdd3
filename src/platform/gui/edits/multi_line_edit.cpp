/*
 * Only the DEFINE_CLASS entry for MULTILINEEDIT; its behaviour is EDIT's.
 */
#include "platform/gui/edits/multi_line_edit.h"

namespace brinsolate {

DEFINE_CLASS(MULTILINEEDIT)

}  // namespace brinsolate
