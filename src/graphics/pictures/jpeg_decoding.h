// Turning a JPEG file into a GDI bitmap, for the picture controls.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate {

// The picture of a JPEG file as a 24-bit top-down DIB section, which the
// caller owns (DeleteObject); null for a file that is missing, not a JPEG
// whatever its name, cut off or corrupt, or too large to decode
// (jpeg_pixels.h).
// hDC is the device context of the window that will show the picture; a DIB
// section draws on any context, so it is not needed.
HBITMAP VOJPEG2DIB(HDC hDC, const std::string& cFileName);

}  // namespace brinsolate
