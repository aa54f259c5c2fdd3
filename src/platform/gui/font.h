// FONT: a GDI font of a face and a size in points, freed with the object.
#pragma once

#include "platform/runtime/object.h"

#include <string>

#include "platform/gui/gdi_handle.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

class FONT : public VOBJECT {
    DECLARE_CLASS(FONT, VOBJECT)
    FONT(int pointSize, const std::string& face, bool bold = false, bool italic = false);

    HFONT HANDLE() const { return font_.Get(); }
    int PointSize() const { return pointSize_; }

private:
    int pointSize_;
    FontHandle font_;
};

}  // namespace brinsolate
