// Pictures read from files: a Windows bitmap file, an icon file. A file that
// cannot be read leaves the object with a null handle; nothing is reported.
#pragma once

#include <string>

#include "platform/gui/bitmap.h"
#include "platform/gui/icon.h"

namespace brinsolate {

// LoadImageA with the name as given; the caller owns the handle (null on failure).
HANDLE VOLOADIMAGE(HINSTANCE hInstance, const std::string& cName, UINT nType, int nWidth, int nHeight, UINT nFlags);

class BITMAPFROMFILE : public BITMAP {
    DECLARE_CLASS(BITMAPFROMFILE, BITMAP)
    explicit BITMAPFROMFILE(const std::string& cFileName);
};

class ICONFROMFILE : public ICON {
    DECLARE_CLASS(ICONFROMFILE, ICON)
    explicit ICONFROMFILE(const std::string& cFileName);
};

}  // namespace brinsolate
