// BITMAP: a GDI bitmap, loaded from a resource of the program or taken over
// from a handle; freed with the object.
#pragma once

#include "platform/runtime/object.h"

#include "platform/gui/canvas_coordinates.h"
#include "platform/gui/resource_id.h"
#include "platform/win32/handles.h"

namespace brinsolate {

class BITMAP : public VOBJECT {
    DECLARE_CLASS(BITMAP, VOBJECT)
    // `loadFlags` are LoadImage's (LR_LOADMAP3DCOLORS for the button glyphs).
    // HANDLE is null when the resource is missing.
    explicit BITMAP(const RESOURCEID& resource, UINT loadFlags = 0);
    explicit BITMAP(HBITMAP adopted) : bitmap_(adopted) {}

    HBITMAP HANDLE() const { return bitmap_.get(); }
    DIMENSION SIZE() const;
    int BitsPerPixel() const;

private:
    BitmapHandle bitmap_;
};

}  // namespace brinsolate
