// FONT: a GDI font of a face and a size in points, freed with the object.
#pragma once

#include "platform/runtime/object.h"

#include <string>

#include "platform/win32/handles.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

class FONT : public VOBJECT {
    DECLARE_CLASS(FONT, VOBJECT)
    FONT(int pointSize, const std::string& face, bool bold = false, bool italic = false);

    HFONT HANDLE() const { return font_.get(); }
    // The system's __FONTFACENAME and __POINTSIZE ("__" names end in "_" in C++).
    const std::string& FONTFACENAME_() const { return face_; }
    int POINTSIZE_() const { return pointSize_; }
    bool BOLD() const { return bold_; }
    bool ITALIC() const { return italic_; }

private:
    int pointSize_;
    std::string face_;
    bool bold_;
    bool italic_;
    FontHandle font_;
};

// The logical height (negative: the character height) of a font of that
// point size on the screen.
int ScreenFontHeight(int pointSize);

}  // namespace brinsolate
