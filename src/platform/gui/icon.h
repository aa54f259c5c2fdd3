// ICON: an icon loaded from an icon group of the program's resources; freed
// with the object.
#pragma once

#include "platform/runtime/object.h"

#include "platform/gui/canvas_coordinates.h"
#include "platform/gui/resource_id.h"
#include "platform/win32/handles.h"

namespace brinsolate {

class ICON : public VOBJECT {
    DECLARE_CLASS(ICON, VOBJECT)
    // The image of the group nearest `size`; the system's default icon size
    // when no size is given. HANDLE is null when the resource is missing.
    explicit ICON(const RESOURCEID& resource, DIMENSION size = {});
    // Takes over an icon loaded elsewhere; null gives an empty icon.
    explicit ICON(HICON adopted) : icon_(adopted) {}

    HICON HANDLE() const { return icon_.get(); }
    DIMENSION SIZE() const;

private:
    IconHandle icon_;
};

}  // namespace brinsolate
