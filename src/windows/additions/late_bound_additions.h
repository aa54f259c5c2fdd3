// The framework additions that other code reaches by name (the registry's
// window key, the one hook for all clicks). Include this where the names are
// to be found; the platform headers cannot list them, since the GUI layer
// alone does not define them.
#pragma once

#include "platform/gui/control.h"
#include "platform/gui/window.h"

namespace brinsolate {

[[maybe_unused]] static const bool kLateBoundAdditions =
    BRI_LB_ACCESS_ENTRY(WINDOW, REGISTRYKEY)
    BRI_LB_METHOD_ENTRY(WINDOW, BUTTONSCLICK)
    BRI_LB_ACCESS_ENTRY(CONTROL, REGISTRYKEY)
    true;

}  // namespace brinsolate
