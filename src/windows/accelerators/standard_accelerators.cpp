#include "windows/accelerators/standard_accelerators.h"

namespace brinsolate {

// Registers the three keyboard-table classes declared in the header.
DEFINE_CLASS(STANDARD_ACCELERATOR)
DEFINE_CLASS(NUMERIC_ACCELERATOR)
DEFINE_CLASS(TAB_ACCELERATOR)

}  // namespace brinsolate
