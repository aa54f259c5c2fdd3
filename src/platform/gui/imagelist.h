// IMAGELIST: a common-controls image list of one image size; freed with the
// object. Positions are 1-based, as the system counts them.
#pragma once

#include "platform/runtime/object.h"

#include "platform/gui/canvas_coordinates.h"
#include "platform/win32/handles.h"

namespace brinsolate {

class ICON;

// The Windows index of image number n of a list (1-based; 0 means none).
inline int Win32ImageIndex(int imageNumber) { return imageNumber > 0 ? imageNumber - 1 : I_IMAGENONE; }
// And back: the image number of a Windows index (none: 0).
inline int ImageNumber(int win32Index) { return win32Index >= 0 ? win32Index + 1 : 0; }

class IMAGELIST : public VOBJECT {
    DECLARE_CLASS(IMAGELIST, VOBJECT)
    IMAGELIST(int initialCount, DIMENSION imageSize);

    HIMAGELIST HANDLE() const { return list_.get(); }
    // Adds a copy of the icon's image; answers its position, 0 on failure.
    int ADD(const ICON& icon);
    int IMAGECOUNT() const { return ::ImageList_GetImageCount(HANDLE()); }

private:
    ImageListHandle list_;
};

}  // namespace brinsolate
