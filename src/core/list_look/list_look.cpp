/*
 * These are thin wrappers that send list-view messages to the control's window handle, plus a
 * builder for a small-icon image list.
 */
#include "core/list_look/list_look.h"

#include "platform/gui/icon.h"

namespace brinsolate {

void FullRowSelect(LISTVIEW& list) {
    ListView_SetExtendedListViewStyleEx(list.HANDLE(), LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
}

void TextBackgroundColor(LISTVIEW& list, const COLOR& color) { ListView_SetTextBkColor(list.HANDLE(), color.Value()); }

std::shared_ptr<IMAGELIST> SmallIcons(const std::vector<const char*>& iconResources) {
    // The list is sized for every name before any icon is added, and each icon is loaded at the
    // same 16 by 16 size.
    auto images = std::make_shared<IMAGELIST>(static_cast<int>(iconResources.size()), DIMENSION{16, 16});
    for (const char* name : iconResources) images->ADD(ICON(name, DIMENSION{16, 16}));
    return images;
}

}  // namespace brinsolate
