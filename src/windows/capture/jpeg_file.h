// Writing a bitmap as a JPEG file through Windows' own imaging (GDI+).
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate {

// Writes `bitmap` (left unchanged, still the caller's) as a standard JPEG
// file; the name is an ANSI path. FALSE when nothing could be written.
bool WriteJpegFile(HBITMAP bitmap, const std::string& fileName);

}  // namespace brinsolate
