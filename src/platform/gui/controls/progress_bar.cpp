#include "platform/gui/controls/progress_bar.h"

namespace brinsolate {

DEFINE_CLASS(PROGRESSBAR)
DECLARE_ACCESSES(PROGRESSBAR, POSITION)

}  // namespace brinsolate
