/*
 * Creates a masked 32-bit image list that grows four images at a time, and adds icons to it.
 */
#include "platform/gui/imagelist.h"

#include "platform/gui/icon.h"

namespace brinsolate {

IMAGELIST::IMAGELIST(int initialCount, DIMENSION imageSize)
    : list_(::ImageList_Create(imageSize.WIDTH, imageSize.HEIGHT, ILC_COLOR32 | ILC_MASK, initialCount, 4)) {}

// ImageList_AddIcon answers -1 on failure, so the result is 0; Windows index 0 becomes position 1.
int IMAGELIST::ADD(const ICON& icon) { return ::ImageList_AddIcon(HANDLE(), icon.HANDLE()) + 1; }

DEFINE_CLASS(IMAGELIST)

}  // namespace brinsolate
