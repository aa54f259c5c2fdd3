// List-view looks the core's report dialogs set that the platform list view
// has no property for.
#pragma once

#include <memory>
#include <vector>

#include "platform/gui/imagelist.h"
#include "platform/gui/lists/list_view.h"

namespace brinsolate {

// A click anywhere in a row selects the whole row.
void FullRowSelect(LISTVIEW& list);
// The background behind the rows' texts.
void TextBackgroundColor(LISTVIEW& list, const COLOR& color);
// An image list of the icon resources, in their order, at 16 by 16.
std::shared_ptr<IMAGELIST> SmallIcons(const std::vector<const char*>& iconResources);

}  // namespace brinsolate
