// Dialog templates of the program's resources, loaded as a private copy so
// that the layer can adjust the style before the dialog is created.
#pragma once

#include <vector>

#include "platform/gui/resource_id.h"

namespace brinsolate {

// The template `resource` with `add` set and `remove` cleared in its style
// (both the classic and the extended template form); empty when the
// resource is missing or not a dialog template.
std::vector<BYTE> LoadDialogTemplate(const RESOURCEID& resource, DWORD add, DWORD remove);

}  // namespace brinsolate
